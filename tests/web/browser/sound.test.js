// The game's effects reach the page's audio output: its peak is zero while
// nothing sounds and above zero once the cannon has fired.
'use strict';

const assert = require('node:assert/strict');
const {openGame, menu} = require('./gameplay');

const peak = (page) => page.evaluate(() => self.__audioPeak);

module.exports = [
  {
    name: 'a shot is heard: the output peak is zero before it and above zero after',
    game: true,
    run: async (t) => {
      const tab = await openGame(t, {setup: t.audioProbe});
      const {page} = tab;
      try {
        // The click starts the audio; the title makes no sound while the music is absent.
        await page.click('#canvas');
        await t.waitInPage(page, () => self.__audioPeak !== undefined, null);
        await t.sleep(1000);
        assert.equal(await peak(page), 0, 'silence on the title');

        // The first alien shot lands about 110 ticks into a game: fire well before.
        await menu(page, 'g', 'n');
        const start = await t.waitForState(page, (s) => s.Game.Status === 0, 'a new game');
        await t.sleep(100);
        assert.equal(await peak(page), 0, 'silence in the new game before the shot');
        await page.keyboard.press('Space');
        const heard = await t.waitInPage(page, () => self.__audioPeak > 0 && self.__audioPeak,
            null, {timeout: 2000, what: 'the shot to be heard'});
        const now = await t.waitForState(page, () => true);
        assert.ok(now.Tick - start.Tick < 110 + 60,
            `heard before any alien shot could land (tick ${now.Tick - start.Tick} of the game)`);
        assert.ok(heard > 0.01, `a real sound, not noise: peak ${heard}`);
      } finally {
        await tab.close();
      }
    },
  },
];
