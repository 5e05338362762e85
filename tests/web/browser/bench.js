// Measures the built page in headless Chromium (not a test): the time from
// navigation to the first frame on the canvas, and the ticks per second over
// a stretch of title mode. Prints `key value` lines.
// Usage: node bench.js --site DIR [--seconds N]
'use strict';

const path = require('node:path');
const harness = require('./harness');

// Installed before the page's scripts: the time of the first picture put on a canvas.
function firstFrameProbe() {
  for (const name of ['putImageData', 'drawImage']) {
    const real = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function(...args) {
      if (self.__firstFrame === undefined) self.__firstFrame = performance.now();
      return real.apply(this, args);
    };
  }
}

async function main() {
  const args = process.argv.slice(2);
  const site = path.resolve(args[args.indexOf('--site') + 1]);
  const seconds = args.includes('--seconds') ? Number(args[args.indexOf('--seconds') + 1]) : 20;
  const server = await harness.startServer(site);
  const browser = await harness.launchBrowser();
  try {
    const tab = await harness.openPage(browser, {setup: firstFrameProbe});
    await tab.page.goto(server.url);
    await harness.waitForState(tab.page, (s) => s.Tick > 0);
    const firstTick = await tab.page.evaluate(() => performance.now());
    const firstFrame = await harness.waitInPage(tab.page, () => self.__firstFrame, null,
        {timeout: 60000, what: 'the first frame'});
    // Ticks counted by the program itself, timed by the page's clock.
    const sample = () => tab.page.evaluate(() => ({tick: self.zorvitesState().Tick,
      at: performance.now()}));
    await harness.sleep(2000);  // past start-up
    const from = await sample();
    await harness.sleep(seconds * 1000);
    const to = await sample();
    console.log(`load_to_first_frame_ms ${firstFrame.toFixed(0)}`);
    console.log(`load_to_ticking_ms ${firstTick.toFixed(0)}`);
    console.log(`ticks ${to.tick - from.tick}`);
    console.log(`seconds ${((to.at - from.at) / 1000).toFixed(3)}`);
    console.log(`ticks_per_second ${((to.tick - from.tick) * 1000 / (to.at - from.at)).toFixed(2)}`);
    await tab.close();
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
