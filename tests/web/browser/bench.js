// Measures the built page in headless Chromium (not a test): the time from
// navigation to the first frame on the canvas, and the ticks per second over
// a stretch of title mode; with --music, a paused game with its music and one
// without (ticks per second, the page's audio blocks that came late, and from
// a tune's start to its first sound). Prints `key value` lines.
// Usage: node bench.js --site DIR [--seconds N] [--music]
'use strict';

const path = require('node:path');
const harness = require('./harness');
const {menu} = require('./gameplay');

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

// Installed before the page's scripts: the audio output's blocks (SDL's script
// processor) timed as they are asked for, a block late when it comes more than
// two blocks' time after the one before (the output then ran dry); and each
// tune's start (the synthesizer's reset) to the end of its first block that
// sounds, plus that block's own length, which plays before it is heard.
function audioProbe() {
  self.__audio = {blocks: 0, late: 0, worstGapMs: 0, blockMs: 0, starts: []};
  const audio = self.__audio;
  const Context = self.AudioContext || self.webkitAudioContext;
  const make = Context.prototype.createScriptProcessor;
  Context.prototype.createScriptProcessor = function(...args) {
    const node = make.apply(this, args);
    let handler = null;
    let last = 0;
    const property = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype,
        'onaudioprocess');
    Object.defineProperty(node, 'onaudioprocess', {
      get: () => handler,
      set: (value) => {
        handler = (event) => {
          const now = performance.now();
          audio.blockMs = 1000 * event.outputBuffer.length / event.outputBuffer.sampleRate;
          if (last) {
            const gap = now - last;
            audio.worstGapMs = Math.max(audio.worstGapMs, gap);
            if (gap > 2 * audio.blockMs) ++audio.late;
          }
          last = now;
          ++audio.blocks;
          return value(event);
        };
        property.set.call(node, handler);
      },
    });
    return node;
  };
  let music = null;
  Object.defineProperty(self, 'zorvitesMusic', {
    configurable: true,
    get: () => music,
    set: (value) => {
      music = value;
      let startedAt = 0;
      const reset = value.reset;
      value.reset = (...args) => {
        startedAt = performance.now();
        return reset(...args);
      };
      const write = value.write;
      value.write = (heap, at, frames) => {
        write(heap, at, frames);
        if (!startedAt) return;
        for (let i = at; i < at + 2 * frames; ++i) {
          if (heap[i] !== 0) {
            audio.starts.push(performance.now() - startedAt + audio.blockMs);
            startedAt = 0;
            break;
          }
        }
      };
    },
  });
}

// Ticks per second over `seconds` of a game paused a moment after it began
// (by Information > Story, whose panel pauses it: the loop ticks on and the
// level tune plays on and repeats, while no cannon is lost and no game ends),
// with the page's audio figures.
async function measureGame(browser, url, seconds) {
  const tab = await harness.openPage(browser, {setup: audioProbe});
  try {
    await tab.page.goto(url);
    await harness.waitForState(tab.page, (s) => s.Tick > 0);
    await tab.page.click('#canvas');
    await harness.sleep(500);
    await menu(tab.page, 'g', 'n');
    await harness.waitForState(tab.page, (s) => s.Game.Status === 0, 'a new game');
    await harness.sleep(500);
    await menu(tab.page, 'i', 's');
    await harness.waitForState(tab.page, (s) => s.Pause.Paused, 'the game to pause');
    await harness.sleep(1000);
    const sample = () => tab.page.evaluate(() => ({tick: self.zorvitesState().Tick,
      at: performance.now()}));
    const from = await sample();
    await harness.sleep(seconds * 1000);
    const to = await sample();
    const audio = await tab.page.evaluate(() => self.__audio);
    return {ticksPerSecond: (to.tick - from.tick) * 1000 / (to.at - from.at), audio};
  } finally {
    await tab.close();
  }
}

async function measureMusic(browser, url, seconds) {
  const music = await measureGame(browser, url, seconds);
  const silent = await measureGame(browser, url + '?no-midi', seconds);
  const starts = music.audio.starts;
  console.log(`game_ticks_per_second_with_music ${music.ticksPerSecond.toFixed(2)}`);
  console.log(`game_ticks_per_second_without_music ${silent.ticksPerSecond.toFixed(2)}`);
  console.log(`audio_block_ms ${music.audio.blockMs.toFixed(2)}`);
  console.log(`audio_blocks ${music.audio.blocks}`);
  console.log(`audio_late_blocks ${music.audio.late}`);
  console.log(`audio_worst_gap_ms ${music.audio.worstGapMs.toFixed(2)}`);
  console.log(`audio_blocks_without_music ${silent.audio.blocks}`);
  console.log(`audio_late_blocks_without_music ${silent.audio.late}`);
  console.log(`tune_starts ${starts.length}`);
  if (starts.length) {
    // The tune's first block comes at the latest one block after the tick that
    // started it, which comes at the latest one tick (5 ms) after the change.
    const worst = Math.max(...starts);
    console.log(`tune_first_block_to_sound_worst_ms ${worst.toFixed(2)}`);
    console.log(`tune_change_to_sound_worst_ms ${(worst + music.audio.blockMs + 5).toFixed(2)}`);
  }
}

async function main() {
  const args = process.argv.slice(2);
  const site = path.resolve(args[args.indexOf('--site') + 1]);
  const seconds = args.includes('--seconds') ? Number(args[args.indexOf('--seconds') + 1]) : 20;
  const server = await harness.startServer(site);
  const browser = await harness.launchBrowser();
  try {
    if (args.includes('--music')) {
      await measureMusic(browser, server.url, seconds);
      return;
    }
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
