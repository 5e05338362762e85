// The built page plays the game: the title frame on the canvas, and keys
// that start a game, steer the cannon and fire it.
'use strict';

const assert = require('node:assert/strict');
const {openGame, startGame, startSampling, stopSampling} = require('./gameplay');

module.exports = [
  {
    name: 'the page loads and shows the title frame',
    game: true,
    run: async (t) => {
      const tab = await openGame(t);
      try {
        await t.waitForState(tab.page, (s) => s.Game.Status === 2 && s.Tick > 100, 'the title');
        const page = await tab.page.evaluate(() => ({
          status: document.getElementById('status').textContent,
          errors: document.getElementById('errors').hidden ? '' :
            document.getElementById('errors').innerText,
        }));
        assert.equal(page.status, '', 'the loading line is gone');
        assert.equal(page.errors, '', 'no program errors');
        // The viewport as it is (an element's screenshot may resize the page, and the
        // program's canvas with it, which clears it until the next frame).
        const shot = await tab.page.screenshot({captureBeyondViewport: false});
        const colours = await t.colourShares(t.browser, shot);
        // The title's sky over green hills, with the ship and clouds between.
        assert.ok(colours.lit > colours.pixels / 2, `the canvas is not blank: ${JSON.stringify(colours)}`);
        assert.ok(colours.blue > 0.2, `sky blue: ${JSON.stringify(colours)}`);
        assert.ok(colours.green > 0.2, `grass green: ${JSON.stringify(colours)}`);
        assert.ok(colours.colours > 100, `a picture, not flat colour: ${JSON.stringify(colours)}`);
      } finally {
        await tab.close();
      }
    },
  },
  {
    name: 'keys start a game, steer the cannon and fire',
    game: true,
    run: async (t) => {
      // The steps below are timed for the original's 200 ticks a second.
      const tab = await openGame(t, {query: '?speed=200'});
      const {page} = tab;
      try {
        const start = await startGame(page);
        assert.equal(start.HeroStat.AmmoY, 999, 'no shot in flight at the start');

        // Fired while the cannon still stands where it starts.
        await startSampling(page);
        await page.keyboard.press('Space');
        await t.sleep(300);
        const shot = (await stopSampling(page)).filter((s) => s.HeroStat.AmmoY < 999);
        assert.ok(shot.length > 0, 'a shot is in flight after Space');
        assert.equal(shot[0].HeroStat.AmmoX, start.HeroStat.ShipX + 22, 'from the cannon');

        // Right and Left start the cannon moving (it keeps moving until the edge).
        const steer = async (key) => {
          const before = await t.waitForState(page, () => true);
          await page.keyboard.down(key);
          await t.sleep(80);
          await page.keyboard.up(key);
          await t.sleep(250);
          const after = await t.waitForState(page, (s) => s.Tick > before.Tick + 20);
          return [before.HeroStat.ShipX, after.HeroStat.ShipX];
        };
        const [fromRight, toRight] = await steer('ArrowRight');
        assert.ok(toRight > fromRight + 20, `Right moves it right: ${fromRight} -> ${toRight}`);
        const [fromLeft, toLeft] = await steer('ArrowLeft');
        assert.ok(toLeft < fromLeft - 20, `Left moves it left: ${fromLeft} -> ${toLeft}`);
      } finally {
        await tab.close();
      }
    },
  },
  {
    name: 'the view is square with bars, and whole-number scaled on request',
    game: true,
    run: async (t) => {
      // The viewport is 800 x 820 and the menu bar about 30 pixels high.
      const cases = [
        ['', (box) => Math.abs(box.width - box.height) <= 2 && box.height > 760 && box.height < 800],
        ['?integer-scale', (box) => box.width === 500 && box.height === 500],
        ['?fit=stretch', (box) => box.width === 800 && box.height > 760 && box.height < 800],
      ];
      for (const [query, fits] of cases) {
        const tab = await openGame(t, {query});
        try {
          await t.waitForState(tab.page, (s) => s.Tick > 100, 'the title');
          const shot = await tab.page.screenshot({captureBeyondViewport: false});
          const box = await t.litBox(t.browser, shot);
          assert.ok(fits(box), `${query || 'default'}: the view at ${JSON.stringify(box)}`);
        } finally {
          await tab.close();
        }
      }
    },
  },
  {
    name: 'on a host without the headers the game runs under the service worker',
    game: true,
    run: async (t) => {
      const {url} = await t.servers.get('bare');
      const tab = await t.openPage(t.browser);
      try {
        await tab.page.goto(url);
        const state = await t.waitForState(tab.page, (s) => s.Tick > 100, 'the program to tick');
        assert.equal(state.Game.Status, 2, 'the title');
        assert.equal(await tab.page.evaluate(() => self.crossOriginIsolated), true);
        assert.equal(await tab.page.evaluate(() => document.getElementById('errors').hidden), true,
            'no program error');
      } finally {
        await tab.close();
      }
    },
  },
];
