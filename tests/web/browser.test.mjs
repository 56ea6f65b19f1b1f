// The browser build in headless Chromium (Debian's chromium, WebGL2 through SwiftShader), served
// by scripts/serve-web.py on 127.0.0.1: start-up log and hosting-page calls, the main screen
// against the native offscreen picture, the web view's iframe over the content panel and its
// following a resize and its release by the main screen's back button, the data folder kept
// across a reload, level 1 of the grid game played with the mouse and a Czech name typed on the
// keyboard into its best results, the message of a browser without WebGL2, and the HTTP client
// on the browser's fetch against a server of the test's own (tests/web/HttpProbe.cpp).
// Usage: node browser.test.mjs SITE_FOLDER PROBE_FOLDER. PROUD_NATIVE names the native program for the
// reference picture; PROUD_BROWSER_SHOTS a folder to keep the screenshots in.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const site = process.argv[2];
const probeFolder = process.argv[3];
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

// The bytes of the streamed download: `size` of a pattern, and the probe's checksum of them.
const packageSize = 1024 * 1024 + 123;
const patternByte = (i) => (i * 7 + (i >> 12)) & 255;
function patternSum(size) {
  let sum = 0;
  for (let i = 0; i < size; ++i) sum = (Math.imul(sum, 31) + patternByte(i)) >>> 0;
  return sum;
}

// The expansion package the install screen downloads: a real zip with a page and a file the
// unpacking leaves out.
const obbName = 'main.100.cz.proud.energie.obb';
function expansionPackage() {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'proud-obb-')), obbName);
  const made = spawnSync('python3', ['-c', `import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("assets/Content/pages/Test/test.html", "<p>Ahoj</p>")
    z.writestr("assets/bin/Data/level0", "binary")`, file], { encoding: 'utf8' });
  if (made.status !== 0) fail('cannot write the package: ' + made.stderr);
  return fs.readFileSync(file);
}

// The HTTP server of the probe and of the install screen, on 127.0.0.1 (another origin than
// the page's: it allows every origin): the probe's page and module, the expansion package, and
// one answer of each kind the client has to tell apart.
function probeServer() {
  const types = { '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const obb = expansionPackage();
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    response.setHeader('Access-Control-Allow-Origin', '*');
    const file = path.join(probeFolder, path.basename(url.pathname));
    if (url.pathname === '/obb/' + obbName) {
      response.setHeader('Content-Type', 'application/octet-stream');
      response.setHeader('Content-Length', String(obb.length));
      response.end(obb);
    } else if (url.pathname === '/') {
      response.setHeader('Content-Type', 'text/html; charset=utf-8');
      response.end('<!doctype html><meta charset="utf-8"><script>var Module = { arguments: [location.origin + "/"] };' +
        '</script><script src="proud_http_probe.js"></script>');
    } else if (types[path.extname(url.pathname)] && fs.existsSync(file)) {
      response.setHeader('Content-Type', types[path.extname(url.pathname)]);
      response.end(fs.readFileSync(file));
    } else if (url.pathname === '/hello') {
      response.setHeader('Content-Type', 'text/plain; charset=utf-8');
      response.end('Ahoj světe');
    } else if (url.pathname === '/package.bin') {
      // In parts, a little apart, so that the body arrives over several frames.
      const body = Buffer.alloc(packageSize);
      for (let i = 0; i < packageSize; ++i) body[i] = patternByte(i);
      response.setHeader('Content-Length', String(packageSize));
      response.setHeader('Content-Type', 'application/octet-stream');
      let at = 0;
      const next = () => {
        if (at >= packageSize) return response.end();
        response.write(body.subarray(at, at + 100000));
        at += 100000;
        setTimeout(next, 30);
      };
      next();
    } else if (url.pathname === '/short') {
      response.writeHead(200, { 'Content-Length': '100', 'Content-Type': 'text/plain' });
      response.write('0123456789');
      setTimeout(() => request.socket.destroy(), 100);
    } else if (url.pathname === '/not-a-number') {
      response.writeHead(200, { 'Content-Length': '0x5', 'Content-Type': 'text/plain', Connection: 'close' });
      response.write('hello');
      setTimeout(() => request.socket.destroy(), 100);
    } else if (url.pathname === '/slow') {
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.write('x'.repeat(100));
    } else if (url.pathname === '/silent') {
      // No answer at all.
    } else if (url.pathname === '/echo') {
      let body = '';
      request.on('data', (chunk) => (body += chunk));
      request.on('end', () => {
        response.setHeader('Content-Type', 'application/json');
        response.end(JSON.stringify({ method: request.method, url: request.url, body,
          type: request.headers['content-type'] || '', probe: request.headers['x-probe'] || '' }));
      });
    } else {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('nic');
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ server, address: `http://127.0.0.1:${server.address().port}/` })));
}

// The expansion package's whole flow on the Android platform in the browser, with storage of
// its own: the install screen downloads the package from `server`, the next start unpacks it,
// the one after uses it. Each reload comes right after the save that ends a step, well before
// the data folder's once-a-second store.
async function checkInstall(browser, address, server) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
  try {
    const page = await context.newPage();
    const log = [];
    page.on('console', (message) => log.push(message.text()));
    page.on('pageerror', (error) => log.push('page error: ' + error.message));
    const waitFor = async (text) => {
      const end = Date.now() + 30000;
      while (!log.some((line) => line.includes(text))) {
        if (Date.now() > end) fail(`install: no "${text}" in the log:\n${log.join('\n')}`);
        await page.waitForTimeout(20);
      }
    };
    await page.goto(address);
    await waitFor('page: appStartedCallback');
    // The real content with the expansion switch on and the server's address, in the data folder.
    await page.evaluate(async (prefix) => {
      const copy = (from, to) => {
        FS.mkdir(to);
        for (const name of FS.readdir(from)) {
          if (name === '.' || name === '..') continue;
          const [source, target] = [from + '/' + name, to + '/' + name];
          if (FS.isDir(FS.stat(source).mode)) copy(source, target);
          else FS.writeFile(target, FS.readFile(source));
        }
      };
      copy('/content', '/data/obb-content');
      const patch = (file, change) => FS.writeFile(file, change(FS.readFile(file, { encoding: 'utf8' })));
      patch('/data/obb-content/scenes/Main.json', (text) => text.replace('"usingObb": false', '"usingObb": true'));
      patch('/data/obb-content/resources/Config/Config.xml', (text) => text.replace(
        /<ObbServerPrefix>[^<]*<\/ObbServerPrefix>/, `<ObbServerPrefix>${prefix}obb/</ObbServerPrefix>`));
      await new Promise((resolve, reject) => FS.syncfs(false, (error) => (error ? reject(error) : resolve())));
    }, server);
    const android = ['--content', '/data/obb-content', '--platform', 'android', '--external-storage', '/data/external'];
    await page.goto(address + '?' + android.map((arg) => 'arg=' + encodeURIComponent(arg)).join('&'));
    await waitFor('Nelze najit rozsirujici instalacni balicek OBB: /data/external/Android/obb/cz.proud.energie/' + obbName);
    await waitFor('obbUrl: ' + server + 'obb/' + obbName);
    // Reloads as soon as the data folder's write that the save started is done. (The page sees
    // a frame's files only once the frame, with its save at the end, is over.)
    const reloadWhenStored = async () => {
      const end = Date.now() + 10000;
      while (await page.evaluate(() => Module.proudStoreState !== 'idle')) {
        if (Date.now() > end) fail('install: the data folder was not stored');
        await page.waitForTimeout(5);
      }
      log.length = 0;
      await page.reload();
    };
    await waitFor('Obb balicek uspesne stazen');
    // The downloaded file is moved into place half a second later.
    await page.waitForFunction((file) => FS.analyzePath(file).exists,
      '/data/external/Android/obb/cz.proud.energie/' + obbName, { polling: 5, timeout: 10000 });
    await reloadWhenStored();
    await waitFor('OBB UNPACKED');
    await reloadWhenStored();
    await waitFor('Content ID: MainMenu');
    if (log.some((line) => line.includes('Nelze najit') || line.includes('OBB UNPACKED')))
      fail('install: the package was not kept installed:\n' + log.join('\n'));
    const kept = await page.evaluate(() => ({
      page: FS.analyzePath('/data/obb/assets/Content/pages/Test/test.html').exists,
      bin: FS.analyzePath('/data/obb/assets/bin').exists,
      download: FS.analyzePath('/data/external/Android/obb/cz.proud.energie/main.100.cz.proud.energie.obb_download').exists,
      settings: JSON.parse(FS.readFile('/data/settings.json', { encoding: 'utf8' })),
    }));
    if (!kept.page || kept.bin || kept.download || kept.settings['Settings.InstalledObbVersion'] !== 100)
      fail('install: the data folder holds ' + JSON.stringify(kept));
  } finally {
    await context.close();
  }
}

// Runs the probe in its own page and checks every request's outcome.
async function checkHttp(browser, probeAddress) {
  const page = await browser.newPage();
  try {
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    page.on('pageerror', (error) => lines.push('page error: ' + error.message));
    await page.goto(probeAddress);
    const end = Date.now() + 30000;
    while (!lines.includes('probe done')) {
      if (Date.now() > end) fail('the HTTP probe did not finish:\n' + lines.join('\n'));
      await page.waitForTimeout(50);
    }
    const seen = {};
    for (const line of lines) {
      const match = /^probe (\w+) (\{.*\})$/.exec(line);
      if (match) seen[match[1]] = JSON.parse(match[2]);
    }
    const expect = (name, wanted) => {
      const got = seen[name];
      if (!got) fail(`no outcome of the HTTP probe "${name}":\n` + lines.join('\n'));
      for (const [key, value] of Object.entries(wanted)) {
        const ok = typeof value === 'function' ? value(got[key]) : got[key] === value;
        if (!ok) fail(`HTTP probe "${name}": ${key} is ${JSON.stringify(got[key])}; all: ${JSON.stringify(got)}`);
      }
    };
    expect('text', { state: 'Finished', response: true, status: 200, text: 'Ahoj světe', calls: 1 });
    expect('missing', { state: 'Finished', response: true, status: 404, text: 'nic', calls: 1 });
    const fragments = Math.ceil(packageSize / 65536);
    expect('stream', { state: 'Finished', status: 200, text: '', streamed: true, bytes: packageSize,
      sum: patternSum(packageSize), fragments, small: 1, batches: (n) => n >= 2, calls: (n) => n >= 3,
      progress: (n) => n >= 2, downloaded: packageSize, length: packageSize });
    // A body shorter than its Content-Length and a length that is not a number are errors.
    expect('short', { state: 'Error', response: false, calls: 1 });
    expect('notanumber', { state: 'Error', response: false, calls: 1 });
    expect('slow', { state: 'TimedOut', response: false, calls: 1 });
    expect('silent', { state: 'ConnectionTimedOut', response: false, calls: 1 });
    expect('abort', { state: 'Aborted', response: false, calls: 1 });
    const query = JSON.parse(seen.query && seen.query.text);
    if (query.method !== 'GET' || query.url !== '/echo?x=1&a=x%20y&b=%C4%8D%26') fail('query fields: ' + seen.query.text);
    const form = JSON.parse(seen.form && seen.form.text);
    if (form.method !== 'POST' || form.body !== 'a=x%20y' || form.type !== 'application/x-www-form-urlencoded' ||
      form.probe !== '1') fail('form fields: ' + seen.form.text);
    if (!lines.some((line) => line.includes('HTTP GET ' + probeAddress + 'not-a-number: the declared body length "0x5" is not a number')))
      fail('the length that is not a number was not logged:\n' + lines.join('\n'));
  } finally {
    await page.close();
  }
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
  // (Stored settings saved right before a reload: checkInstall.)
  const kept = await page.evaluate(() =>
    FS.analyzePath('/data/probe.txt').exists ? FS.readFile('/data/probe.txt', { encoding: 'utf8' }) : null);
  if (kept !== 'kept') fail('the data folder was not kept: ' + JSON.stringify(kept));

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

  const { server: httpServer, address: httpAddress } = await probeServer();
  let httpTime, installTime;
  try {
    const httpStart = Date.now();
    await checkHttp(browser, httpAddress);
    const installStart = Date.now();
    httpTime = installStart - httpStart;
    await checkInstall(browser, address, httpAddress);
    installTime = Date.now() - installStart;
  } finally {
    httpServer.closeAllConnections();
    httpServer.close();
  }

  console.log(`browser e2e passed: first frame ${firstFrame} ms after the load, ${frames} frames per second` +
    (difference === null ? ', no native picture to compare' : `, ${(difference * 100).toFixed(2)} % of the pixels differ from the native picture`) +
    `; HTTP probe ${httpTime} ms, package install ${installTime} ms; screenshots in ${shots}`);
} finally {
  await browser.close();
  server.kill();
}
