// Runs the browser tests against a built site and ends with the line
// 'N passed, N failed' (and the exit status 1 when any failed).
// Usage: node run.js --site DIR [--no-game] [--filter TEXT]
//   --no-game  run only the tests that need no program in the site
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const harness = require('./harness');

const kSuites = ['isolation.test.js', 'page.test.js', 'game.test.js', 'sound.test.js',
  'highscores.test.js', 'music.test.js', 'downloads.test.js', 'gamepad.test.js', 'storage.test.js'];

function parseArgs(argv) {
  const options = {site: null, game: true, filter: ''};
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--site') options.site = path.resolve(argv[++i]);
    else if (argv[i] === '--no-game') options.game = false;
    else if (argv[i] === '--filter') options.filter = argv[++i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  if (!options.site) throw new Error('usage: node run.js --site DIR [--no-game] [--filter TEXT]');
  return options;
}

// A site of the page's own files only, without the program.
function pageOnlySite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvites-page-'));
  fs.cpSync(path.join(harness.kRoot, 'web/site'), dir, {recursive: true});
  return dir;
}

// The servers of this run, started when a test first asks for one of them:
// by kind (isolated, bare, bare-no-worker) on the built site or, with
// pageOnly, on the page alone.
function serverPool(site) {
  const started = new Map();
  let pageSite = null;
  return {
    get(kind, {pageOnly = false} = {}) {
      const key = `${kind}${pageOnly ? ' page' : ''}`;
      if (!started.has(key)) {
        if (pageOnly && !pageSite) pageSite = pageOnlySite();
        const options = {
          isolated: {isolate: true},
          bare: {isolate: false},
          'bare-no-worker': {isolate: false, refuse: ['/isolate.js']},
        }[kind];
        started.set(key, harness.startServer(pageOnly ? pageSite : site, options));
      }
      return started.get(key);
    },
    async stopAll() {
      for (const server of started.values()) (await server.catch(() => null))?.stop();
      if (pageSite) fs.rmSync(pageSite, {recursive: true, force: true});
    },
  };
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  const hasGame = fs.existsSync(path.join(options.site, 'zorvites.js'));
  const servers = serverPool(options.site);
  const browser = await harness.launchBrowser();
  let passed = 0, failed = 0, skipped = 0;
  try {
    for (const file of kSuites) {
      for (const test of require(`./${file}`)) {
        const name = `${file.replace('.test.js', '')}: ${test.name}`;
        if (!name.includes(options.filter)) continue;
        if (test.game && !options.game) {
          ++skipped;
          continue;
        }
        const started = Date.now();
        try {
          if (test.game && !hasGame) throw new Error(`no zorvites.js in ${options.site}`);
          await test.run({browser, servers, site: options.site, ...harness});
          ++passed;
          console.log(`ok   ${name} (${Date.now() - started} ms)`);
        } catch (error) {
          ++failed;
          console.log(`FAIL ${name}: ${error.stack || error}`);
        }
      }
    }
  } finally {
    await browser.close();
    await servers.stopAll();
  }
  console.log(`${passed} passed, ${failed} failed` + (skipped ? `, ${skipped} skipped` : ''));
  process.exitCode = failed ? 1 : 0;
}

main().catch((error) => {
  console.error(error);
  console.log('0 passed, 1 failed');
  process.exitCode = 1;
});
