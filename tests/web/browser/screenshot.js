// Takes the README's picture of the game in the browser: the built page in
// headless Chromium on its title screen, saved as a PNG of the whole viewport.
// Usage: node screenshot.js --site DIR --out FILE
'use strict';

const path = require('node:path');
const harness = require('./harness');

async function main() {
  const args = process.argv.slice(2);
  const site = path.resolve(args[args.indexOf('--site') + 1]);
  const out = path.resolve(args[args.indexOf('--out') + 1]);
  const server = await harness.startServer(site);
  const browser = await harness.launchBrowser();
  try {
    const tab = await harness.openPage(browser);
    await tab.page.setViewport({width: 640, height: 680});
    await tab.page.goto(server.url);
    // The ship turns on the title; this tick shows it side on, as the desktop picture does.
    await harness.waitForState(tab.page, (s) => s.Game.Status === 2 && s.Tick >= 400, 'the title');
    await tab.page.screenshot({path: out});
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
