// The browser build in Debian's Firefox ESR, through WebDriver BiDi: the
// page starts and its main menu takes clicks, a click on the game item
// starts the training, an arrow key moves the heroine, and after that first
// visit the game starts with no network. Firefox without a display gives no
// WebGL, so it runs on a virtual one (scripts/test-web.sh: xvfb-run).
//
// usage: node tests/web/firefox_test.mjs BUILD_WEB_DIR
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = path.resolve(process.argv[2] || path.join(root, 'build-web'));
// Loading on a machine shared with other builds takes far longer than on an
// idle one; this only bounds a hung page.
const MenuTimeoutMs = 120000;
const StatePlaying = 14;

function serve() {
  const server = spawn('/usr/bin/python3', [path.join(root, 'scripts', 'serve-web.py'), build, '0'],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    createInterface({ input: server.stdout }).once('line', (line) => {
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(line);
      if (address) resolve({ server, url: address[0] });
      else reject(new Error(`no address from serve-web.py: ${line}`));
    });
    server.once('exit', () => reject(new Error('serve-web.py ended')));
  });
}

async function waitFor(predicate, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await predicate();
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${timeoutMs / 1000} s`);
    await new Promise((resume) => setTimeout(resume, 100));
  }
}

const menuReady = (page) => page.evaluate(() => (window.Module && Module.calledRun ? Module._zezad_menu_ready() : 0));
const state = (page) => page.evaluate(() => Module._zezad_game_state());

async function openMenu(page, url) {
  const started = Date.now();
  await page.goto(url);
  await waitFor(() => menuReady(page), MenuTimeoutMs, 'the main menu');
  return (Date.now() - started) / 1000;
}

async function click(page, x, y) {
  const r = await page.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return [box.left, box.top, box.width, box.height];
  });
  await page.mouse.click(r[0] + (x * r[2]) / 800, r[1] + (y * r[3]) / 600);
}

async function main() {
  let { server, url } = await serve();
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
    extraPrefsFirefox: { 'intl.accept_languages': 'en-US' },
  });
  try {
    const page = await browser.newPage();
    const seconds = await openMenu(page, url);
    console.log(`firefox: main menu interactive after ${seconds.toFixed(1)} s`);
    if ((await page.evaluate(() => document.documentElement.lang)) !== 'en') throw new Error('not in English');

    await click(page, 700, 375);
    await waitFor(async () => (await state(page)) === StatePlaying, 10000, 'the training');
    // The level starts after its fade and start delay.
    await new Promise((resume) => setTimeout(resume, 3000));
    const position = () => page.evaluate(() => [Module._zezad_player_x(), Module._zezad_player_y()]);
    const before = await position();
    const moved = [];
    for (const key of ['ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowUp']) {
      await page.keyboard.down(key);
      await new Promise((resume) => setTimeout(resume, 800));
      await page.keyboard.up(key);
      moved.push(await position());
    }
    if (!moved.some((p) => p[0] !== before[0] || p[1] !== before[1]))
      throw new Error(`the heroine stayed at ${before}: ${JSON.stringify(moved)}`);
    console.log('firefox: the training plays, the arrow keys move the heroine');

    // The worker keeps the page, the program and the English data; then the
    // game starts without network.
    await waitFor(() => page.evaluate(async () => {
      for (const name of await caches.keys()) {
        const paths = (await (await caches.open(name)).keys()).map((k) => new URL(k.url).pathname);
        if (paths.includes('/zezad.wasm') && paths.includes('/zezad-data-en.bin.gz')) return true;
      }
      return false;
    }), 60000, 'the worker keeping the game');
    server.kill();
    await new Promise((resume) => server.once('exit', resume));
    server = null;
    const offline = await openMenu(page, url);
    console.log(`firefox: without network the main menu is interactive after ${offline.toFixed(1)} s`);
  } finally {
    await browser.close();
    if (server) server.kill();
  }
}

main().then(() => console.log('firefox: OK'), (error) => {
  console.error(`firefox: FAILED: ${error.message}`);
  process.exitCode = 1;
});
