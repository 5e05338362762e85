// A gamepad in the page, through SDL as on the desktop: its left stick steers
// the cannon and its south button fires.
'use strict';

const assert = require('node:assert/strict');
const {openGame, startGame, startSampling, stopSampling} = require('./gameplay');

// Installed before the page's scripts: one gamepad with the browser's standard
// mapping, plugged in from the start, which the test moves through
// self.__pad(stickX, southPressed).
function fakeGamepad() {
  const pad = {
    id: 'Zorvites test pad', index: 0, connected: true, mapping: 'standard',
    timestamp: 1, axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
  };
  navigator.getGamepads = () => [pad, null, null, null];
  self.__pad = (x, south) => {
    pad.axes = [x, 0, 0, 0];
    pad.buttons = pad.buttons.map((button, i) => i === 0 ?
      {pressed: south, touched: south, value: south ? 1 : 0} : button);
    pad.timestamp += 1;
  };
}

module.exports = [
  {
    name: 'a gamepad steers the cannon with its stick and fires with its south button',
    game: true,
    run: async (t) => {
      const tab = await openGame(t, {setup: fakeGamepad, query: '?no-midi'});
      const {page} = tab;
      try {
        const start = await startGame(page);
        // SDL takes a stick's first reported position as its resting one, as
        // a real pad's small drift reports it: a still pad reports one first.
        await page.evaluate(() => self.__pad(0.01, false));
        // Every tick follows a pump of the events, which reads the pads: a
        // few ticks later SDL has read the resting stick.
        await t.waitForState(page, (s) => s.Tick > start.Tick + 10, 'the resting stick read');
        // Held until the game has seen it, however slowly the page runs.
        await page.evaluate(() => self.__pad(1, false));
        const moved = await t.waitForState(page,
            (s) => s.HeroStat.ShipX > start.HeroStat.ShipX + 20,
            `the stick to move the cannon right from ${start.HeroStat.ShipX}\n` +
            tab.log.join('\n'));
        await page.evaluate(() => self.__pad(0.01, false));
        assert.ok(moved.HeroStat.ShipX > start.HeroStat.ShipX + 20);
        await t.waitForState(page, (s) => s.Tick > moved.Tick + 10, 'the stick at rest read');

        // A press fires unless the cannon is being hit just then: pressed
        // again, a few ticks apart, until a shot flies.
        await startSampling(page);
        const end = Date.now() + 30000;
        let shot = [];
        while (shot.length === 0 && Date.now() < end) {
          const before = await t.waitForState(page, () => true);
          await page.evaluate(() => self.__pad(0.01, true));
          const after = await t.waitForState(page, (s) => s.Tick > before.Tick + 5);
          await page.evaluate(() => self.__pad(0.01, false));
          await t.waitForState(page, (s) => s.Tick > after.Tick + 5);
          shot = (await page.evaluate(() => self.__states)).filter((s) => s.HeroStat.AmmoY < 999);
        }
        await stopSampling(page);
        assert.ok(shot.length > 0, 'a shot is in flight after the south button');
      } finally {
        await tab.close();
      }
    },
  },
];
