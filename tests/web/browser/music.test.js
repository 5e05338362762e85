// The game's music in the page: the level tune sounds once a game starts, and
// nothing sounds with no-midi in the query string; a tune played to its end is
// followed by the game's notification exactly as in the native runner replaying
// the page's recording.
'use strict';

const assert = require('node:assert/strict');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {openGame, menu} = require('./gameplay');

const peak = (page) => page.evaluate(() => self.__audioPeak);

// For beforeProgram: every effect of the game is made silent (a WAV of
// silence in place of each), so that what sounds in play is the music.
function silenceEffects(module) {
  const ready = module.onRuntimeInitialized;
  module.onRuntimeInitialized = () => {
    // 16-bit mono at 22050 Hz, a tenth of a second of zeros.
    const samples = 2205;
    const wav = new DataView(new ArrayBuffer(44 + 2 * samples));
    const text = (at, s) => [...s].forEach((c, i) => wav.setUint8(at + i, c.charCodeAt(0)));
    text(0, 'RIFF'); wav.setUint32(4, 36 + 2 * samples, true); text(8, 'WAVE');
    text(12, 'fmt '); wav.setUint32(16, 16, true); wav.setUint16(20, 1, true);
    wav.setUint16(22, 1, true); wav.setUint32(24, 22050, true);
    wav.setUint32(28, 44100, true); wav.setUint16(32, 2, true); wav.setUint16(34, 16, true);
    text(36, 'data'); wav.setUint32(40, 2 * samples, true);
    const folder = '/usr/share/zorvites';
    for (const name of FS.readdir(folder)) {
      if (/\.wav$/i.test(name)) FS.writeFile(folder + '/' + name, new Uint8Array(wav.buffer));
    }
    ready();
  };
}

// The peak of the page's output over two seconds of a new game, its effects silent.
async function peakOfANewGame(t, query) {
  const setup = `(${t.audioProbe})(); ${t.beforeProgram(silenceEffects)}`;
  const tab = await openGame(t, {setup, query});
  const {page} = tab;
  try {
    await page.click('#canvas');
    await t.waitInPage(page, () => self.__audioPeak !== undefined, null);
    await t.sleep(500);
    assert.equal(await peak(page), 0, 'silence on the title');
    await menu(page, 'g', 'n');
    await t.waitForState(page, (s) => s.Game.Status === 0, 'a new game');
    await t.sleep(2000);
    return {value: await peak(page), log: tab.log};
  } finally {
    await tab.close();
  }
}

// A tune of our own for the level, 0.15 s long: a cannon lost in play restarts
// the tune, and with no player the cannon may be lost every quarter second, so a
// longer one might never end. One note held from its start. A Standard MIDI
// File, format 0, 480 ticks a beat at 120 beats a minute.
function shortTune() {
  const events = [
    0x00, 0xC0, 0x00,  // piano
    0x00, 0x90, 60, 100,
    0x81, 0x10, 0x80, 60, 0,  // 144 ticks later: 0.15 s
    0x00, 0xFF, 0x2F, 0x00];
  const header = [0x4D, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0];
  const track = [0x4D, 0x54, 0x72, 0x6B, 0, 0, 0, events.length];
  return [...header, ...track, ...events];
}

const kRecording = '/tmp/zorvites-recording.txt';
const kEvents = '/tmp/zorvites-events.txt';

// For beforeProgram: the program records its game and writes its events (its
// own options), and the level tune is the short one.
function recordWithShortTune(module, recording, events, tune) {
  module.arguments.push('--record', recording, '--events-out', events);
  const ready = module.onRuntimeInitialized;
  module.onRuntimeInitialized = () => {
    FS.writeFile('/usr/share/zorvites/MUSIC/FifthSym.Mid', new Uint8Array(tune));
    ready();
  };
}

// A file of the program's, empty while it has not been written.
const readPageFile = (page, name) => page.evaluate((file) => {
  try {
    return new TextDecoder().decode(FS.readFile(file));
  } catch (error) {
    return '';
  }
}, name);

// The lines of an events file up to `lastTick`, but for the window's own
// settings (its size, kept in [Video]) and its freezes (a menu held open, a
// pause), which a run without a window has not.
function eventLines(text, lastTick) {
  return text.split('\n').filter((line) => line && !/^\d+ profile Video /.test(line) &&
      !/^\d+ freeze /.test(line) && Number(line.split(' ')[0]) <= lastTick);
}

// The native runner replaying `recording` to `lastTick`, with the short tune.
function replayNatively(recording, lastTick) {
  const exe = process.env.ZORVITES_NATIVE_EXE;
  const data = path.resolve(process.env.ZORVITES_BUILD_DATA || '');
  assert.ok(process.env.ZORVITES_NATIVE_EXE && process.env.ZORVITES_BUILD_DATA, 'ZORVITES_NATIVE_EXE and ZORVITES_BUILD_DATA name the native runner');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvites-music-'));
  try {
    fs.mkdirSync(path.join(dir, 'data', 'MUSIC'), {recursive: true});
    fs.mkdirSync(path.join(dir, 'config'));
    for (const name of fs.readdirSync(data)) {
      if (name !== 'MUSIC') fs.symlinkSync(path.join(data, name), path.join(dir, 'data', name));
    }
    fs.writeFileSync(path.join(dir, 'data', 'MUSIC', 'FifthSym.Mid'), Buffer.from(shortTune()));
    fs.writeFileSync(path.join(dir, 'recording.txt'), recording);
    const run = spawnSync(exe, ['--headless', '--script', path.join(dir, 'recording.txt'),
      '--ticks', String(lastTick), '--joysticks', '0', '--data-dir', path.join(dir, 'data'),
      '--config-dir', path.join(dir, 'config'), '--events-out', path.join(dir, 'events.txt')],
    {encoding: 'utf8', timeout: 60000});
    assert.equal(run.status, 0, `the native replay: ${run.stderr}`);
    return fs.readFileSync(path.join(dir, 'events.txt'), 'utf8');
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

module.exports = [
  {
    name: 'after a new game the level tune sounds; with no-midi it does not',
    game: true,
    run: async (t) => {
      const music = await peakOfANewGame(t, '');
      assert.ok(music.value > 0.005, `the level tune is heard: peak ${music.value}\n` +
          music.log.join('\n'));
      assert.ok(!music.log.some((line) => /no music/.test(line)), music.log.join('\n'));
      const silent = await peakOfANewGame(t, '?no-midi');
      assert.equal(silent.value, 0, 'no sound in a new game without MIDI');
    },
  },
  {
    name: 'a tune played to its end is followed by the notification as in the native replay',
    game: true,
    run: async (t) => {
      const setup = t.beforeProgram(recordWithShortTune, kRecording, kEvents, shortTune());
      const tab = await openGame(t, {setup});
      const {page} = tab;
      try {
        await page.click('#canvas');
        await t.sleep(300);
        await menu(page, 'g', 'n');
        // Played to its end, notified, and played again. The files are read
        // while the game runs: only the ticks before the one under way are whole.
        const end = Date.now() + 30000;
        let events = '';
        let recording = '';
        let lastTick = 0;
        for (;;) {
          lastTick = (await t.waitForState(page, () => true)).Tick - 1;
          events = await readPageFile(page, kEvents);
          recording = await readPageFile(page, kRecording);
          const notified = /^(\d+) mcinotify 1$/m.exec(recording);
          const playedAgain = notified && eventLines(events, lastTick).some((line) =>
            / mci play$/.test(line) && Number(line.split(' ')[0]) >= Number(notified[1]));
          if (playedAgain) break;
          assert.ok(Date.now() < end, `the tune to end and play again; the recording:\n` +
              `${recording}\nthe events:\n${events}\n${tab.log.join('\n')}`);
          await t.sleep(200);
        }
        const page_ = eventLines(events, lastTick);
        const native = eventLines(replayNatively(recording, lastTick), lastTick);
        assert.deepEqual(page_, native, `the recording:\n${recording}`);
      } finally {
        await tab.close();
      }
    },
  },
];
