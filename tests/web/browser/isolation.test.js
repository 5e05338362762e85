// The page in browsers and on hosts that cannot give it threads: a readable
// message, never a blank canvas; and the service worker that gets isolation
// where the host sends no headers. None of these needs the program.
'use strict';

const assert = require('node:assert/strict');

// What the page shows: whether its message or its canvas is visible, and the message's text.
function pageView() {
  const visible = (id) => {
    const e = document.getElementById(id);
    return !!e && !e.hidden && !e.closest('[hidden]') && e.getBoundingClientRect().width > 0;
  };
  return {
    notice: visible('notice'),
    canvas: visible('canvas'),
    text: document.getElementById('notice').innerText,
    isolated: self.crossOriginIsolated,
  };
}

async function viewOf({browser, servers, waitInPage}, kind, setup) {
  const {url} = await servers.get(kind, {pageOnly: true});
  const tab = await require('./harness').openPage(browser, {setup});
  try {
    await tab.page.goto(url, {waitUntil: 'load'});
    await waitInPage(tab.page, () => !document.getElementById('notice').hidden ||
        document.getElementById('status').textContent !== '' ||
        !document.getElementById('errors').hidden, null, {what: 'the page to settle'});
    return await tab.page.evaluate(pageView);
  } finally {
    await tab.close();
  }
}

module.exports = [
  {
    name: 'without the headers and with the service worker refused, the message shows',
    run: async (t) => {
      const view = await viewOf(t, 'bare-no-worker');
      assert.equal(view.isolated, false);
      assert.equal(view.notice, true, 'the message is shown');
      assert.equal(view.canvas, false, 'no blank canvas is left in view');
      assert.match(view.text, /SharedArrayBuffer/);
      assert.match(view.text, /Cross-Origin-Opener-Policy: same-origin/);
    },
  },
  {
    name: 'a browser without WebAssembly gets the message naming it',
    run: async (t) => {
      const view = await viewOf(t, 'isolated', () => { delete self.WebAssembly; });
      assert.equal(view.notice, true);
      assert.equal(view.canvas, false);
      assert.match(view.text, /needs WebAssembly/);
    },
  },
  {
    name: 'without the headers the service worker isolates the page after one reload',
    run: async ({browser, servers, waitInPage, openPage}) => {
      const {url} = await servers.get('bare', {pageOnly: true});
      const tab = await openPage(browser);
      try {
        let loads = 0;
        tab.page.on('framenavigated', (frame) => {
          if (frame === tab.page.mainFrame()) ++loads;
        });
        await tab.page.goto(url);
        await waitInPage(tab.page, () => self.crossOriginIsolated, null,
            {what: 'isolation under the service worker'});
        await new Promise((r) => setTimeout(r, 1500));  // time for a second reload, if any
        const view = await tab.page.evaluate(pageView);
        assert.equal(view.notice, false);
        assert.equal(view.canvas, true);
        assert.equal(await tab.page.evaluate(() => typeof SharedArrayBuffer), 'function');
        assert.equal(loads, 2, 'one reload, not a loop');
      } finally {
        await tab.close();
      }
    },
  },
  {
    name: 'with the headers the page asks for the program and says readably when it is missing',
    run: async ({browser, servers, openPage, waitInPage}) => {
      const {url} = await servers.get('isolated', {pageOnly: true});
      const tab = await openPage(browser);
      try {
        const requests = [];
        tab.page.on('request', (r) => requests.push(new URL(r.url()).pathname));
        await tab.page.goto(url);
        const text = await waitInPage(tab.page, () => {
          const panel = document.getElementById('errors');
          return !panel.hidden && panel.innerText;
        }, null, {what: 'the error panel'});
        assert.ok(requests.includes('/zorvites.js'), `the program was asked for (${requests})`);
        assert.ok(!requests.includes('/isolate.js'), 'no service worker is needed');
        assert.match(text, /\(zorvites\.js\) could not be loaded/);
        assert.equal(await tab.page.evaluate(() => document.getElementById('notice').hidden), true);
      } finally {
        await tab.close();
      }
    },
  },
];
