// The headless runner built for WebAssembly, run with node, against the native
// runner: every golden game gives byte-identical state and events, and the
// runner's other options behave the same.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, test} from 'node:test';

const root = new URL('../../..', import.meta.url).pathname;
const nativeExe = process.env.ZORVITES_NATIVE_EXE;
const webRunner = process.env.ZORVITES_WEB_RUNNER;
const dataDir = process.env.ZORVITES_BUILD_DATA;
const gamesDir = join(root, 'tests/headless/games');

const folders = [];
after(() => folders.forEach((dir) => rmSync(dir, {recursive: true, force: true})));

// Runs one runner on `script` in a fresh folder with the standard options and
// `extra`; returns its exit status, stderr and the files it wrote.
function run(kind, script, extra = []) {
  const dir = mkdtempSync(join(tmpdir(), `zorvites-${kind}-`));
  folders.push(dir);
  writeFileSync(join(dir, 'script.txt'), script);
  const args = ['--headless', '--script', 'script.txt', '--state-out', 'state.json',
                '--events-out', 'events.txt', '--config-dir', 'config', '--data-dir', dataDir,
                ...extra];
  const [exe, argv] = kind === 'native' ? [nativeExe, args] : [process.execPath, [webRunner, ...args]];
  const env = {...process.env};
  delete env.ZORVITES_DATA;
  const done = spawnSync(exe, argv, {cwd: dir, env, encoding: 'buffer', timeout: 300000});
  const read = (name) => (existsSync(join(dir, name)) ? readFileSync(join(dir, name)) : null);
  return {status: done.status, stderr: done.stderr.toString(), read};
}

function bothRun(script, extra = [], files = ['state.json', 'events.txt']) {
  const native = run('native', script, extra);
  const web = run('web', script, extra);
  assert.equal(web.status, native.status, `exit status; node's stderr:\n${web.stderr}`);
  for (const name of files) {
    const expected = native.read(name);
    assert.ok(expected, `the native runner wrote ${name}`);
    assert.ok(web.read(name)?.equals(expected), `${name} differs from the native runner's`);
  }
  return {native, web};
}

const games = readdirSync(gamesDir).filter((n) => n.endsWith('.script')).map((n) => n.slice(0, -7));

test('there are golden games to replay', () => assert.ok(games.length >= 4, games.join(' ')));

for (const name of games) {
  test(`golden game ${name}: same state and events as the native runner and the golden files`, () => {
    const script = readFileSync(join(gamesDir, `${name}.script`), 'utf8');
    const {web} = bothRun(script);
    assert.equal(web.read('events.txt').toString(),
                 readFileSync(join(gamesDir, `${name}.events`), 'utf8'));
    assert.deepEqual(JSON.parse(web.read('state.json')),
                     JSON.parse(readFileSync(join(gamesDir, `${name}.state.json`), 'utf8')));
  });
}

test('--screenshot-out, --ticks, --no-midi and --joysticks give the native files', () => {
  const script = readFileSync(join(gamesDir, `${games[0]}.script`), 'utf8');
  const {web} = bothRun(script, ['--ticks', '300', '--no-midi', '--joysticks', '1',
                                 '--screenshot-out', 'frame.png'],
                        ['state.json', 'events.txt', 'frame.png']);
  assert.equal(JSON.parse(web.read('state.json')).Tick, 300);
  assert.ok(web.read('frame.png').subarray(1, 4).toString() === 'PNG');
});

// Script numbers are read into 64 bits on every platform. With the page's 32-bit
// `long`, `clock 1700000000` (a time of today) was a bad number and `clock
// 2147483648` wrapped below zero, which a recording of the replay then showed.
test('clock seconds beyond 31 bits read as natively', () => {
  const game = readFileSync(join(gamesDir, 'clear_level.script'), 'utf8');
  for (const seconds of ['1700000000', '2147483647', '2147483648', '4294967296', '9999999999']) {
    const {web} = bothRun(`1 clock ${seconds}\n${game}`, ['--record', 'replayed.txt'],
                          ['state.json', 'events.txt', 'replayed.txt']);
    assert.equal(web.status, 0, web.stderr);
    assert.match(web.read('replayed.txt').toString(), new RegExp(`^1 clock ${seconds}$`, 'm'));
  }
  const native = run('native', '1 clock 10000000000\n');
  const web = run('web', '1 clock 10000000000\n');
  assert.equal(native.status, 2);
  assert.equal(web.status, 2);
  assert.equal(web.stderr, native.stderr);
});

test('a bad script line stops both runners the same way', () => {
  const native = run('native', '1 key LEFT\n2 nonsense\n');
  const web = run('web', '1 key LEFT\n2 nonsense\n');
  assert.equal(native.status, 2);
  assert.equal(web.status, 2);
  assert.match(web.stderr, /^script:2: /m);
  assert.equal(web.stderr, native.stderr);
});

// The places looked in differ (where each program lives), the box does not.
test('a missing data folder is told in a message box as natively', () => {
  const extra = ['--data-dir', '/nonexistent-zorvites-data'];
  const boxes = (result) => result.read('events.txt').toString().split('\n')
                                  .filter((line) => / msgbox /.test(line));
  const native = run('native', '1 paint\n', extra);
  const web = run('web', '1 paint\n', extra);
  assert.equal(web.status, native.status, web.stderr);
  assert.equal(boxes(web).length, boxes(native).length);
  assert.ok(boxes(web).length > 0);
  assert.match(boxes(web)[0], /nonexistent-zorvites-data/);
});
