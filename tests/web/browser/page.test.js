// The page's own set-up, on the page alone: the query string as the
// program's arguments, audio started by the first key, and F11 left to the
// program.
'use strict';

const assert = require('node:assert/strict');

// The page on the isolated server, without the program (its absence is
// reported in the page and does not matter here).
async function openBarePage({browser, servers, openPage}, query = '', setup) {
  const {url} = await servers.get('isolated', {pageOnly: true});
  const tab = await openPage(browser, {setup});
  await tab.page.goto(url + query);
  return tab;
}

module.exports = [
  {
    name: 'the query string gives the program its arguments where they make sense',
    run: async (t) => {
      const cases = [
        ['', []],
        ['?scale=2&fit=stretch&integer-scale&no-midi',
          ['--scale', '2', '--fit', 'stretch', '--integer-scale', '--no-midi']],
        ['?filter=nearest&speed=100&no-integer-scale',
          ['--filter', 'nearest', '--speed', '100', '--no-integer-scale']],
        // Options that make no sense in a page are left out.
        ['?config-dir=/etc&headless&script=x&scale=3', ['--scale', '3']],
      ];
      for (const [query, expected] of cases) {
        const tab = await openBarePage(t, query);
        try {
          assert.deepEqual(await tab.page.evaluate(() => Module.arguments), expected, query);
        } finally {
          await tab.close();
        }
      }
    },
  },
  {
    name: 'an audio context waits for the first key and then runs',
    run: async (t) => {
      // Opened by the page itself: a context opened from the test would count as a gesture.
      const tab = await openBarePage(t, '', () => {
        addEventListener('load', () => { self.__context = new AudioContext(); });
      });
      try {
        await t.waitInPage(tab.page, () => self.__context, null);
        await t.sleep(300);
        assert.equal(await tab.page.evaluate(() => self.__context.state), 'suspended',
            'browsers hold audio back before the player does anything');
        await tab.page.keyboard.press('ArrowLeft');
        await t.waitInPage(tab.page, () => self.__context.state === 'running', null,
            {timeout: 5000, what: 'the audio to start'});
      } finally {
        await tab.close();
      }
    },
  },
  {
    name: 'F11 reaches the program and not the browser',
    run: async (t) => {
      const tab = await openBarePage(t);
      try {
        await tab.page.evaluate(() => {
          self.__seen = [];
          // Where SDL listens for keys.
          addEventListener('keydown', (e) => self.__seen.push([e.key, e.defaultPrevented]));
        });
        await tab.page.keyboard.press('F11');
        await tab.page.keyboard.press('F12');
        assert.deepEqual(await tab.page.evaluate(() => self.__seen),
            [['F11', true], ['F12', false]]);
      } finally {
        await tab.close();
      }
    },
  },
];
