// What the browser tests share: the site's server on a free 127.0.0.1 port
// (with or without the isolation headers), Debian's chromium through
// puppeteer-core, and the picture and sound probes.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const puppeteer = require('puppeteer-core');

const kRoot = path.resolve(__dirname, '../../..');
const kChromium = process.env.ZORVITES_CHROMIUM || '/usr/bin/chromium';

// Starts scripts/web-serve on SITE; resolves {url, stop}. Options: isolate
// (send the two headers), refuse (paths answered with 404).
function startServer(site, {isolate = true, refuse = []} = {}) {
  const args = [path.join(kRoot, 'scripts/web-serve'), site, '--port', '0', '--quiet'];
  if (!isolate) args.push('--no-isolation');
  for (const p of refuse) args.push('--refuse', p);
  const child = spawn('python3', args, {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({input: child.stdout});
    const timer = setTimeout(() => reject(new Error('the server did not start')), 15000);
    child.on('exit', (code) => reject(new Error(`the server exited with ${code}`)));
    lines.once('line', (line) => {
      clearTimeout(timer);
      const match = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(line);
      if (!match) return reject(new Error(`unexpected server line: ${line}`));
      resolve({url: match[1], stop: () => child.kill()});
    });
  });
}

async function launchBrowser() {
  if (!fs.existsSync(kChromium)) {
    throw new Error(`no chromium at ${kChromium} (apt-get install chromium)`);
  }
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    // Audio waits for a gesture, as in a browser someone uses.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--window-size=800,820',
      '--autoplay-policy=document-user-activation-required'],
    defaultViewport: {width: 800, height: 820},
  });
}

// A fresh page in a context of its own (its own storage and service workers);
// `setup` runs in every document before the page's scripts.
async function openPage(browser, {setup} = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const log = [];
  page.on('console', (message) => log.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => log.push(`pageerror: ${error.message}`));
  if (setup) await page.evaluateOnNewDocument(setup);
  return {page, context, log, close: () => context.close()};
}

// Polls `probe` (run in the page with `arg`) until it returns a truthy value; that value.
async function waitInPage(page, probe, arg, {timeout = 30000, what = 'the page'} = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(probe, arg).catch(() => undefined);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The game's state document once the program runs and has ticked.
async function waitForState(page, accept = (s) => s.Tick > 0, what = 'the game state') {
  const end = Date.now() + 60000;
  let last = null;  // the last state read, or why none could be
  for (;;) {
    const state = await page.evaluate(() => self.zorvitesState && self.zorvitesState())
        .catch((error) => {
          last = String(error);
          return null;
        });
    if (state) last = state;
    // Before the game has started, the document may lack its members.
    if (state && state.Game && accept(state)) return state;
    if (Date.now() > end) {
      const shown = await page.evaluate(() => document.getElementById('status').textContent +
          ' | ' + [...document.querySelectorAll('.zorvites-box')].map((b) => b.textContent))
          .catch((error) => String(error));
      throw new Error(`timed out waiting for ${what}; the last state: ` +
          `${JSON.stringify(last).slice(0, 300)}; the page: ${shown}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Installed before the page's scripts: every audio context's output passes
// through an analyser, read often enough to see each sample; the largest
// magnitude so far is self.__audioPeak (self.__audioReset() sets it to 0).
// Each reading holds the last 0.74 s of output; self.__audioQuietReadings
// counts the readings in a row that held nothing but silence (the fewest of
// any output's).
function audioProbe() {
  self.__audioPeak = 0;
  self.__audioQuietReadings = 0;
  self.__audioReset = () => { self.__audioPeak = 0; };
  const connect = AudioNode.prototype.connect;
  const taps = new Map();
  const quiet = new Map();  // per analyser: its silent readings in a row
  AudioNode.prototype.connect = function(target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      let tap = taps.get(target);
      if (!tap) {
        const analyser = target.context.createAnalyser();
        analyser.fftSize = 32768;
        const samples = new Float32Array(analyser.fftSize);
        quiet.set(analyser, 0);
        connect.call(analyser, target);
        setInterval(() => {
          analyser.getFloatTimeDomainData(samples);
          let loudest = 0;
          for (const s of samples) loudest = Math.max(loudest, Math.abs(s));
          self.__audioPeak = Math.max(self.__audioPeak, loudest);
          quiet.set(analyser, loudest > 0 ? 0 : quiet.get(analyser) + 1);
          self.__audioQuietReadings = Math.min(...quiet.values());
        }, 100);
        tap = analyser;
        taps.set(target, tap);
      }
      return connect.call(this, tap, ...rest);
    }
    return connect.call(this, target, ...rest);
  };
}

// Setup code for openPage that hands the page's program object (its `Module`)
// to `prepare(module, ...args)` as the page makes it, before any of the
// program runs: a test may add arguments or wrap onRuntimeInitialized, whose
// `FS` is the program's file system once the data is loaded.
function beforeProgram(prepare, ...args) {
  const install = (prepareIt, argsOf) => {
    let module;
    Object.defineProperty(self, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        if (value && value.onRuntimeInitialized && !value.__prepared) {
          value.__prepared = true;
          prepareIt(value, ...argsOf);
        }
        module = value;
      },
    });
  };
  return `(${install})(${prepare}, ${JSON.stringify(args)});`;
}

// `measure` (a function of {data, width, height}, run in a blank page) applied
// to a PNG as the browser decodes it.
async function measurePng(browser, png, measure) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (base64, source) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return (0, eval)(`(${source})`)(context.getImageData(0, 0, bitmap.width, bitmap.height));
    }, Buffer.from(png).toString('base64'), measure.toString());
  } finally {
    await page.close();
  }
}

// Coarse colours of a PNG: over its pixels that are not black, the share that
// is sky blue and the share that is grass green, and how many distinct colours
// (at 4 bits a channel) there are.
function colourShares(browser, png) {
  return measurePng(browser, png, ({data}) => {
    let lit = 0, blue = 0, green = 0;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4) {
      const r = data[i], g = data[i + 1], b = data[i + 2];
      colours.add((r >> 4) << 8 | (g >> 4) << 4 | b >> 4);
      if (r + g + b < 40) continue;
      ++lit;
      if (b > r + 40 && b > g) ++blue;
      if (g > r + 20 && g > b + 20) ++green;
    }
    return {lit, blue: blue / Math.max(lit, 1), green: green / Math.max(lit, 1),
      colours: colours.size, pixels: data.length / 4};
  });
}

// The smallest box holding every pixel of a PNG that has a colour (neither black
// nor one of the menu bar's greys): where the title's view is drawn between its bars.
function litBox(browser, png) {
  return measurePng(browser, png, ({data, width, height}) => {
    let left = width, right = -1, upper = height, lower = -1;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 4;
        const r = data[i], g = data[i + 1], b = data[i + 2];
        if (r + g + b < 30) continue;
        if (Math.max(r, g, b) - Math.min(r, g, b) < 12) continue;  // the menu bar's greys
        left = Math.min(left, x);
        right = Math.max(right, x);
        upper = Math.min(upper, y);
        lower = Math.max(lower, y);
      }
    }
    return {x: left, y: upper, width: right - left + 1, height: lower - upper + 1};
  });
}

module.exports = {
  kRoot, startServer, launchBrowser, openPage, waitInPage, waitForState, sleep, audioProbe,
  beforeProgram, colourShares, litBox,
};
