// Browser storage that is full: the first save that fails is told once in a
// box, and the game plays on, later saves failing without a word.
'use strict';

const assert = require('node:assert/strict');
const {openGame, menu, startGame} = require('./gameplay');

// Installed before the page's scripts: IndexedDB refuses every write as a
// full storage does; reading it still works.
function fullStorage() {
  IDBObjectStore.prototype.put = function() {
    throw new DOMException('The storage is full', 'QuotaExceededError');
  };
}

const boxes = (page) => page.evaluate(() => [...document.querySelectorAll('.zorvites-box')]
    .map((box) => box.textContent));

module.exports = [
  {
    name: 'a full storage is told once and the game plays on',
    game: true,
    run: async (t) => {
      const tab = await openGame(t, {setup: fullStorage, query: '?no-midi'});
      const {page} = tab;
      try {
        // A new game saves the window's size in the settings.
        await page.click('#canvas');
        await t.sleep(300);
        await menu(page, 'g', 'n');
        await t.waitInPage(page, () => !!document.querySelector('.zorvites-box'), null,
            {what: 'the box about the settings'});
        const [told] = await boxes(page);
        assert.match(told, /The settings could not be saved/, told);
        assert.match(told, /full|space/i, told);
        await page.click('.zorvites-box button');

        // The game goes on; F6 saves the speed, which fails again without a box.
        const start = await startGame(page);
        await page.keyboard.press('F6');
        const later = await t.waitForState(page, (s) => s.Tick > start.Tick + 40);
        assert.equal(later.Game.Status, 0, 'the game plays on');
        await t.sleep(500);
        assert.deepEqual(await boxes(page), [], 'no second box');
      } finally {
        await tab.close();
      }
    },
  },
];
