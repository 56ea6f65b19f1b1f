// The browser build in headless Chromium (Debian's chromium, WebGL2 through SwiftShader), served
// by scripts/serve-web.py on 127.0.0.1: start-up log and hosting-page calls, the main screen
// against the native offscreen picture, the web view's iframe over the content panel and its
// following a resize and its release by the main screen's back button, the data folder kept
// across a reload, level 1 of the grid game played with the mouse and a Czech name typed on the
// keyboard into its best results, the message of a browser without WebGL2.
// Usage: node browser.test.mjs SITE_FOLDER. PROUD_NATIVE names the native program for the
// reference picture; PROUD_BROWSER_SHOTS a folder to keep the screenshots in.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const site = process.argv[2];
const source = process.env.PROUD_SOURCE_DIR;
const shots = process.env.PROUD_BROWSER_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'proud-browser-'));
fs.mkdirSync(shots, { recursive: true });
const width = 1280;
const height = 800;

function fail(message) {
  throw new Error(message);
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(source, 'scripts/serve-web.py'), site, '--port', '0'], {
      env: { ...process.env, PROUD_SERVE_QUIET: '1' },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.stdout.on('data', (chunk) => {
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (match) resolve({ server, address: match[0] });
    });
    server.on('exit', (code) => reject(new Error('serve-web.py ended with ' + code)));
  });
}

// The native program's picture of the same screen after `seconds` (with the input script
// `script`), or null without a native build.
function nativePicture(name, seconds, script = '') {
  const native = process.env.PROUD_NATIVE;
  if (!native || !fs.existsSync(native)) return null;
  const out = path.join(shots, name);
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'proud-native-'));
  fs.writeFileSync(path.join(data, 'input.script'), script);
  const run = spawnSync(native, ['--platform', 'webgl', '--screen', `${width}x${height}`, '--seconds', String(seconds),
    '--screenshot', out, '--script', path.join(data, 'input.script'), '--content', path.join(source, 'content'),
    '--data-dir', data],
  { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' }, encoding: 'utf8' });
  fs.rmSync(data, { recursive: true, force: true });
  if (run.status !== 0) fail('native picture: ' + run.stderr);
  return fs.readFileSync(out);
}

// The share of pixels whose channels (alpha too) differ by more than 24 in the rows from `top`
// to `bottom`, decoded and compared in the page.
async function pictureDifference(page, first, second, top = 0, bottom = height) {
  return page.evaluate(async ([a, b, top, bottom]) => {
    const decode = async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differing = 0;
    for (let i = top * x.width * 4; i < bottom * x.width * 4; i += 4) {
      for (let c = 0; c < 4; ++c) {
        if (Math.abs(x.data[i + c] - y.data[i + c]) > 24) {
          ++differing;
          break;
        }
      }
    }
    return differing / (x.width * (bottom - top));
  }, [first.toString('base64'), second.toString('base64'), top, bottom]);
}

const { server, address } = await serve();
// No --disable-gpu: Chromium's software compositor leaves holes in a WebGL canvas wherever an
// iframe is laid over the page (the header strip above the web view came out empty); the GPU
// process on SwiftShader composites the page as a browser with a graphics card does.
const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
try {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  const waitForLog = async (text, timeout = 20000) => {
    const end = Date.now() + timeout;
    while (!log.some((line) => line.includes(text))) {
      if (Date.now() > end) fail(`no "${text}" in the log:\n${log.join('\n')}`);
      await page.waitForTimeout(50);
    }
  };
  const calls = () => page.evaluate(() => proudPage.calls);

  const started = Date.now();
  await page.goto(address);
  await waitForLog('page: appStartedCallback');
  const firstFrame = Date.now() - started;
  for (const line of ['Proud desktop: platform webgl, screen 1280x800', 'DPI: 96; Platform: desktop',
    'Content ID: MainMenu', 'Hide preloader']) {
    await waitForLog(line);
  }
  if (firstFrame > 3000) fail(`the first frame came ${firstFrame} ms after the load`);

  // The main screen against the native picture.
  await page.waitForTimeout(3000);
  const frames = await page.evaluate(
    () => new Promise((resolve) => {
      let count = 0;
      const start = performance.now();
      const tick = (now) => (now - start < 1000 ? (++count, requestAnimationFrame(tick)) : resolve(count));
      requestAnimationFrame(tick);
    }));
  const main = await page.screenshot({ path: path.join(shots, 'browser-main.png') });
  const reference = nativePicture('native-main.png', 3);
  let difference = null;
  if (reference) {
    difference = await pictureDifference(page, main, reference);
    if (difference > 0.02) fail(`the main screen differs from the native picture in ${(difference * 100).toFixed(2)} % of its pixels`);
  }

  // The first menu button opens the content panel with its page in the web view.
  await page.mouse.click(24, 88);
  await waitForLog('page: initWebView');
  const init = (await calls()).find((call) => call.name === 'initWebView');
  if (!/^pages\/About\/about_web\.html\?redirect=0$/.test(init.args[0])) fail('initWebView url ' + init.args[0]);
  const resize = (await calls()).filter((call) => call.name === 'resizeWebView').pop();
  if (!resize) fail('no resizeWebView before initWebView');
  const [, x, y, w, h] = init.args;
  const box = await page.locator('iframe#webview').boundingBox();
  const expected = { x: (width + x - w) / 2, y: (height + y - h) / 2, width: w, height: h };
  for (const key of Object.keys(expected)) {
    if (Math.abs(box[key] - expected[key]) > 1) fail(`iframe ${key} ${box[key]}, expected ${expected[key]}`);
  }
  if (w < 100 || h < 100 || box.x < 0 || box.y < 0 || box.x + box.width > width + 1 || box.y + box.height > height + 1)
    fail('the content panel is outside the canvas: ' + JSON.stringify(box));
  const frame = page.frameLocator('iframe#webview');
  const heading = await frame.locator('h1').first().textContent({ timeout: 10000 });
  if (!heading || !heading.trim()) fail('the page in the iframe has no heading');
  // The canvas stays drawn around the iframe: the header strip above it as in the native picture.
  await page.waitForTimeout(2000);
  const withPage = await page.screenshot({ path: path.join(shots, 'browser-webview.png') });
  const panel = nativePicture('native-panel.png', 5, '2.0 pointer down 24 712\n2.05 pointer up 24 712\n');
  if (panel) {
    const header = await pictureDifference(page, withPage, panel, 0, 64);
    if (header > 0.02) fail(`the header strip above the web view differs from the native picture in ${(header * 100).toFixed(2)} % of its pixels`);
  }

  // The web view follows the panel when the window is resized.
  const before = (await calls()).length;
  await page.setViewportSize({ width: 1024, height: 768 });
  const end = Date.now() + 10000;
  let resized;
  while (!(resized = (await calls()).slice(before).filter((call) => call.name === 'resizeWebView').pop())) {
    if (Date.now() > end) fail('no resizeWebView after the window was resized');
    await page.waitForTimeout(50);
  }
  await page.waitForTimeout(500);
  const [rx, ry, rw, rh] = (await calls()).filter((call) => call.name === 'resizeWebView').pop().args;
  const moved = await page.locator('iframe#webview').boundingBox();
  const wanted = { x: (1024 + rx - rw) / 2, y: (768 + ry - rh) / 2, width: rw, height: rh };
  for (const key of Object.keys(wanted)) {
    if (Math.abs(moved[key] - wanted[key]) > 1) fail(`resized iframe ${key} ${moved[key]}, expected ${wanted[key]}`);
  }
  if (moved.x + moved.width > 1025 || moved.y + moved.height > 769) fail('the resized panel leaves the canvas');
  await page.setViewportSize({ width, height });
  await page.waitForTimeout(500);

  // Escape is not the back action in the browser; the main screen's back button is.
  await page.keyboard.press('Escape');
  await page.waitForTimeout(500);
  if ((await calls()).some((call) => call.name === 'releaseWebView')) fail('Escape released the web view');
  await page.mouse.click(32, 32);
  await waitForLog('page: releaseWebView');
  await page.locator('iframe#webview').waitFor({ state: 'detached', timeout: 2000 });

  // The data folder is kept across a reload.
  await page.evaluate(() => FS.writeFile('/data/probe.txt', 'kept'));
  await page.waitForTimeout(2500);
  log.length = 0;
  await page.reload();
  await waitForLog('page: appStartedCallback');
  const kept = await page.evaluate(() => ({
    probe: FS.analyzePath('/data/probe.txt').exists ? FS.readFile('/data/probe.txt', { encoding: 'utf8' }) : null,
    settings: FS.analyzePath('/data/settings.json').exists,
  }));
  if (kept.probe !== 'kept' || !kept.settings) fail('the data folder was not kept: ' + JSON.stringify(kept));

  // The grid game in the browser: level 1 solved with the mouse as tests/e2e/grid_level1.script
  // does it, then a Czech name typed key by key (each key's character, as a keyboard with a
  // Czech layout gives it) and a slip taken back with Backspace.
  const game = await context.newPage();
  const gameLog = [];
  game.on('console', (message) => gameLog.push(message.text()));
  const waitForGameLog = async (text, timeout = 20000) => {
    const end = Date.now() + timeout;
    while (!gameLog.some((line) => line.includes(text))) {
      if (Date.now() > end) fail(`no "${text}" in the game's log:\n${gameLog.join('\n')}`);
      await game.waitForTimeout(50);
    }
  };
  // Playwright's keyboard knows only the US layout's characters: keys go through the browser's
  // own input as a keyboard driver sends them, the character in `key` and `text`.
  const cdp = await context.newCDPSession(game);
  const typeKey = async (character) => {
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, text: character, unmodifiedText: character });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
  };
  await game.goto(address + '?arg=--scene&arg=GameZivur');
  await waitForGameLog('Game started: GameZivur');
  await game.waitForTimeout(2500);
  const script = fs.readFileSync(path.join(source, 'tests/e2e/grid_level1.script'), 'utf8');
  let clock = 3.0;
  for (const line of script.split('\n')) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/);
    if (words.length < 2) continue;
    const time = Number(words[0]);
    await game.waitForTimeout(Math.max(0, (time - clock) * 1000));
    clock = time;
    if (words[1] === 'pointer') {
      const [x, y] = [Number(words[3]), height - 1 - Number(words[4])];
      await game.mouse.move(x, y);
      if (words[2] === 'down') await game.mouse.down();
      if (words[2] === 'up') await game.mouse.up();
    } else if (words[1] === 'text') {
      for (const character of words.slice(2).join(' ')) await typeKey(character);
    } else if (words[1] === 'key') {
      await game.keyboard.press(words[2]);
    }
    // A slow software renderer draws few frames: each event gets frames of its own.
    await game.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }
  await game.waitForTimeout(500);
  await game.screenshot({ path: path.join(shots, 'browser-grid-results.png') });
  await waitForGameLog('Best result entered: level1; place 1; Příliš žluťoučký kůň');
  const saved = await game.evaluate(() => FS.readFile('/data/TopScoreData.json', { encoding: 'utf8' }));
  if (!saved.startsWith('{"level1":[{"Name":"Příliš žluťoučký kůň",')) fail('best results in the browser: ' + saved);
  await game.close();

  // A browser without WebGL2 is told so, in Czech, and the program is not loaded.
  const bare = await context.newPage();
  await bare.addInitScript(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
    };
  });
  await bare.goto(address);
  const message = await bare.locator('#message').textContent();
  if (!(await bare.locator('#message').isVisible()) || !message.includes('WebGL 2')) fail('no WebGL2 message: ' + message);
  if (await bare.evaluate(() => typeof FS !== 'undefined')) fail('the program was loaded without WebGL2');
  await bare.close();

  console.log(`browser e2e passed: first frame ${firstFrame} ms after the load, ${frames} frames per second` +
    (difference === null ? ', no native picture to compare' : `, ${(difference * 100).toFixed(2)} % of the pixels differ from the native picture`) +
    `; screenshots in ${shots}`);
} finally {
  await browser.close();
  server.kill();
}
