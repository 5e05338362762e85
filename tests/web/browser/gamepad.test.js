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
        await t.sleep(200);
        await page.evaluate(() => self.__pad(1, false));
        await t.sleep(300);
        await page.evaluate(() => self.__pad(0.01, false));
        const moved = await t.waitForState(page, (s) => s.Tick > start.Tick + 80);
        assert.ok(moved.HeroStat.ShipX > start.HeroStat.ShipX + 20,
            `the stick moves it right: ${start.HeroStat.ShipX} -> ${moved.HeroStat.ShipX}\n` +
            tab.log.join('\n'));

        await startSampling(page);
        await page.evaluate(() => self.__pad(0.01, true));
        await t.sleep(300);
        await page.evaluate(() => self.__pad(0.01, false));
        const shot = (await stopSampling(page)).filter((s) => s.HeroStat.AmmoY < 999);
        assert.ok(shot.length > 0, 'a shot is in flight after the south button');
      } finally {
        await tab.close();
      }
    },
  },
];
