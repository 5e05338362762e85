// The player's files from the page: F12 pictures and --record files are
// offered as downloads.
'use strict';

const assert = require('node:assert/strict');
const {openGame, menu} = require('./gameplay');

// Installed before the page's scripts: every download the page offers, by its
// file name, with its bytes read back from the object URL.
function downloadProbe() {
  self.__downloads = [];
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function() {
    if (this.download) {
      const entry = {name: this.download, size: -1, head: ''};
      self.__downloads.push(entry);
      fetch(this.href).then((r) => r.arrayBuffer()).then((bytes) => {
        entry.size = bytes.byteLength;
        entry.head = String.fromCharCode(...new Uint8Array(bytes.slice(0, 40)));
      });
      return;  // no file leaves the browser in a test
    }
    return click.call(this);
  };
}

function recordTo(module, file) {
  module.arguments.push('--record', file);
}

// The first download offered whose name passes `named` (a regular expression's
// source), once its bytes are read; what was offered and the log on a timeout.
async function download(t, tab, named, what) {
  try {
    return await t.waitInPage(tab.page, (source) => self.__downloads.find(
        (d) => d.size > 0 && new RegExp(source).test(d.name)), named, {timeout: 10000, what});
  } catch (error) {
    const offered = await tab.page.evaluate(() => self.__downloads.map((d) => d.name));
    throw new Error(`${error.message}; offered: ${offered.join(', ')}\n${tab.log.join('\n')}`);
  }
}

module.exports = [
  {
    name: 'F12 offers the picture as a download, and --record its file when the game ends',
    game: true,
    run: async (t) => {
      const setup = `(${downloadProbe})(); ${t.beforeProgram(recordTo, '/tmp/game.txt')}`;
      const tab = await openGame(t, {setup, query: '?no-midi'});
      const {page} = tab;
      try {
        await page.click('#canvas');
        await page.keyboard.press('F12');
        const picture = await download(t, tab, '\\.png$', 'the picture');
        assert.match(picture.name, /^zorvites-\d{4}-\d\d-\d\d-\d{6}\.png$/);
        assert.ok(picture.head.startsWith('\x89PNG'), 'a PNG file');
        // Game > Exit: the recording is offered as the program ends. (A picture
        // made in the settings folder once raced its saving, whose box then
        // held these keys.)
        await menu(page, 'g', 'e');
        const recording = await download(t, tab, '^game\\.txt$', 'the recording');
        assert.ok(recording.head.startsWith('# A recorded game of Zorvites'), recording.head);
        assert.ok(!tab.log.some((line) => /could not be stored/.test(line)),
            `the settings folder is left alone:\n${tab.log.join('\n')}`);
      } finally {
        await tab.close();
      }
    },
  },
];
