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
        const shot = await (await tab.page.$('#canvas')).screenshot();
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
      const tab = await openGame(t);
      const {page} = tab;
      try {
        const start = await startGame(page);
        assert.equal(start.HeroStat.AmmoY, 999, 'no shot in flight at the start');

        await page.keyboard.down('ArrowRight');
        await t.sleep(300);
        await page.keyboard.up('ArrowRight');
        const right = await t.waitForState(page, (s) => s.Tick > 0);
        assert.ok(right.HeroStat.ShipX > start.HeroStat.ShipX,
            `Right moves the cannon right: ${start.HeroStat.ShipX} -> ${right.HeroStat.ShipX}`);

        await page.keyboard.down('ArrowLeft');
        await t.sleep(600);
        await page.keyboard.up('ArrowLeft');
        const left = await t.waitForState(page, (s) => s.Tick > 0);
        assert.ok(left.HeroStat.ShipX < right.HeroStat.ShipX,
            `Left moves it back: ${right.HeroStat.ShipX} -> ${left.HeroStat.ShipX}`);

        await startSampling(page);
        await page.keyboard.press('Space');
        await t.sleep(400);
        const states = await stopSampling(page);
        const flying = states.filter((s) => s.HeroStat.AmmoY < 999);
        assert.ok(flying.length > 0, 'a shot is in flight after Space');
        assert.equal(flying[0].HeroStat.AmmoX, left.HeroStat.ShipX + 22, 'from the cannon');
        const heights = flying.map((s) => s.HeroStat.AmmoY);
        assert.ok(heights.every((y, i) => i === 0 || y <= heights[i - 1]), 'rising');
      } finally {
        await tab.close();
      }
    },
  },
];
