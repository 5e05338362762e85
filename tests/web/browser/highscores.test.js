// A New High Score entered in the page stays in the High Scores table after
// the page is reloaded: the settings file lives in the browser's storage.
'use strict';

const assert = require('node:assert/strict');
const {openGame, menu, startGame} = require('./gameplay');

module.exports = [
  {
    name: 'a new high score survives a reload',
    game: true,
    run: async (t) => {
      const tab = await openGame(t);
      const {page} = tab;
      try {
        const fresh = await t.waitForState(page, (s) => s.Tick > 0);
        assert.deepEqual(fresh.Names.filter((n) => n !== ''), [], 'a fresh browser has no table');

        // A game left alone ends after about 840 ticks; any score enters the empty table.
        await startGame(page);
        await page.keyboard.press('Space');
        const over = await t.waitForState(page, (s) => s.Game.Status === 2, 'the game to end');
        await t.sleep(800);  // the New High Score dialog opens
        await page.keyboard.type('Lovelace', {delay: 40});  // as fast as a quick typist
        await t.sleep(200);
        await page.keyboard.press('Enter');  // its OK; the High Scores table follows
        await t.sleep(800);
        await page.keyboard.press('Enter');
        const entered = await t.waitForState(page, (s) => s.Names[0] === 'Lovelace',
            'the name in the table');
        assert.equal(entered.Scores[0], over.Game.Score);

        await page.reload();
        const reloaded = await t.waitForState(page, (s) => s.Tick > 0, 'the reloaded program');
        assert.equal(reloaded.Names[0], 'Lovelace', 'the table was read back');
        assert.equal(reloaded.Scores[0], over.Game.Score);
        // And the High Scores dialog, which reads the file again, shows it too.
        await page.click('#canvas');
        await menu(page, 'g', 'h');
        await t.sleep(800);
        const shown = await t.waitForState(page, (s) => s.Tick > reloaded.Tick);
        assert.equal(shown.Names[0], 'Lovelace');
      } finally {
        await tab.close();
      }
    },
  },
];
