// The game's effects reach the page's audio output: its peak is zero while
// nothing sounds and above zero once the cannon has fired, also after message
// boxes (whose beeps share the page's one audio device with the effects) and
// after the page called the audio callback while the device was opening.
'use strict';

const assert = require('node:assert/strict');
const {openGame, menu} = require('./gameplay');

const peak = (page) => page.evaluate(() => self.__audioPeak);

// For beforeProgram: once the data is loaded and before the program starts,
// the data folder loses its marker pack, so that the program tells of missing
// data in a box before its window opens; it goes on in the data folder, which
// has every other file.
function hideMarkerPack(module) {
  const ready = module.onRuntimeInitialized;
  module.onRuntimeInitialized = () => {
    FS.rename('/usr/share/zorvites/Misc.zrk', '/Misc.zrk.hidden');
    FS.chdir('/usr/share/zorvites');
    ready();
  };
}

// Closes the page's message box once one is open; its text.
async function closeBox(t, page) {
  await t.waitInPage(page, () => !!document.querySelector('.zorvites-box'), null,
      {what: 'a message box'});
  const text = await page.$eval('.zorvites-box', (box) => box.textContent);
  await page.click('.zorvites-box button');
  return text;
}

// Installed before the page's scripts: the moment the program's sound output
// sets up its audio callback, the page calls it once, while the program is
// still opening the device (as a running audio context may); their number is
// self.__earlyCallbacks.
function callbackWhileOpening() {
  self.__earlyCallbacks = 0;
  const make = BaseAudioContext.prototype.createScriptProcessor;
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  BaseAudioContext.prototype.createScriptProcessor = function(frames, inputs, outputs) {
    const node = make.call(this, frames, inputs, outputs);
    Object.defineProperty(node, 'onaudioprocess', {
      get: () => handler.get.call(node),
      set: (callback) => {
        handler.set.call(node, callback);
        if (!callback) return;
        ++self.__earlyCallbacks;
        callback({outputBuffer: this.createBuffer(outputs, frames, this.sampleRate)});
      },
    });
    return node;
  };
}

module.exports = [
  {
    name: 'an audio callback while the sound device opens leaves the program intact',
    game: true,
    run: async (t) => {
      // A device's buffers are made after its callback is set up: silence written
      // through them then once zeroed the program's first constants, and the
      // state document lost its braces.
      const setup = `(${t.audioProbe})(); (${callbackWhileOpening})();`;
      const tab = await openGame(t, {setup, query: '?no-midi'});
      const {page} = tab;
      try {
        assert.equal(await page.evaluate(() => self.__earlyCallbacks), 1, 'one early callback');
        const text = await page.evaluate(() => Module.ccall('zorvites_state_json', 'string', [], []));
        assert.match(text, /"Game": \{"Status": /, 'the state document as written');
        await page.click('#canvas');
        await menu(page, 'g', 'n');
        await t.waitForState(page, (s) => s.Game.Status === 0, 'a new game');
        await page.keyboard.press('Space');
        await t.waitInPage(page, () => self.__audioPeak > 0.01, null,
            {timeout: 2000, what: 'the shot to be heard'});
      } finally {
        await tab.close();
      }
    },
  },
  {
    name: 'a shot is heard: the output peak is zero before it and above zero after',
    game: true,
    run: async (t) => {
      // Without the music, which has tests of its own (music.test.js).
      const tab = await openGame(t, {setup: t.audioProbe, query: '?no-midi'});
      const {page} = tab;
      try {
        // The click starts the audio; the title makes no sound.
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
  {
    name: 'a box before the window beeps, and the effects still sound after it',
    game: true,
    run: async (t) => {
      const setup = `(${t.audioProbe})(); ${t.beforeProgram(hideMarkerPack)}`;
      const tab = await t.openPage(t.browser, {setup});
      const {page} = tab;
      try {
        const {url} = await t.servers.get('isolated');
        await page.goto(url + '?no-midi');
        // The box beeps at once; the page's audio starts with the click that closes
        // it, and the beep waiting in the output is heard then.
        assert.match(await closeBox(t, page), /data files/, 'the missing-data box');
        await t.waitInPage(page, () => self.__audioPeak > 0, null,
            {timeout: 3000, what: 'the box to beep'});
        await t.waitForState(page, (s) => s.Tick > 0, 'the program to tick');

        // The beep has ended once a whole reading of the output is silent.
        await page.click('#canvas');
        await t.waitInPage(page, () => self.__audioQuietReadings > 0, null,
            {timeout: 10000, what: 'the beep to end'});
        await page.evaluate(() => self.__audioReset());
        await menu(page, 'g', 'n');
        await t.waitForState(page, (s) => s.Game.Status === 0, 'a new game');
        await t.sleep(100);
        assert.equal(await peak(page), 0, 'silence in the new game before the shot');
        await page.keyboard.press('Space');
        const heard = await t.waitInPage(page, () => self.__audioPeak > 0 && self.__audioPeak,
            null, {timeout: 2000, what: 'the shot to be heard'});
        assert.ok(heard > 0.01, `a real sound, not noise: peak ${heard}`);
      } finally {
        await tab.close();
      }
    },
  },
];
