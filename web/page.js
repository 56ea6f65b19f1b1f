// The hosting page of the browser build: loads proud.js with a progress bar, keeps the data
// folder in IndexedDB, and offers the functions the application calls by name.
'use strict';

const proudPage = {
  // Every call from the application, in order: {name, args}.
  calls: [],
  frame: null,
};

function record(name, args) {
  proudPage.calls.push({ name: name, args: args });
  console.log('page: ' + name + '(' + args.map((a) => JSON.stringify(a)).join(', ') + ')');
}

function showMessage(text) {
  document.getElementById('loading').hidden = true;
  const message = document.getElementById('message');
  message.textContent = text;
  message.hidden = false;
}

// The application's rectangle (x, y: twice the offset of the panel's centre from the canvas's
// centre, y downwards; sizes in canvas pixels) as CSS pixels over the canvas.
function placeWebView(x, y, width, height) {
  const frame = proudPage.frame;
  if (!frame) return;
  const canvas = document.getElementById('canvas');
  const scale = canvas.clientWidth > 0 ? canvas.width / canvas.clientWidth : 1;
  frame.style.left = (canvas.width + x - width) / 2 / scale + 'px';
  frame.style.top = (canvas.height + y - height) / 2 / scale + 'px';
  frame.style.width = width / scale + 'px';
  frame.style.height = height / scale + 'px';
}

function appStartedCallback() {
  record('appStartedCallback', []);
  document.getElementById('loading').hidden = true;
}

function statsPage(page) {
  record('statsPage', [page]);
}

function initWebView(url, x, y, width, height) {
  record('initWebView', [url, x, y, width, height]);
  if (!proudPage.frame) {
    proudPage.frame = document.createElement('iframe');
    proudPage.frame.title = 'Obsah';
    proudPage.frame.id = 'webview';
    document.body.appendChild(proudPage.frame);
  }
  proudPage.frame.src = url;
  placeWebView(x, y, width, height);
}

function resizeWebView(x, y, width, height) {
  record('resizeWebView', [x, y, width, height]);
  placeWebView(x, y, width, height);
}

function releaseWebView() {
  record('releaseWebView', []);
  if (proudPage.frame) proudPage.frame.remove();
  proudPage.frame = null;
  document.getElementById('canvas').focus();
}

function applicationStopped(code) {
  record('applicationStopped', [code]);
}

function hasWebGl2() {
  try {
    return !!document.createElement('canvas').getContext('webgl2');
  } catch (e) {
    return false;
  }
}

function setProgress(loaded, total) {
  const bar = document.getElementById('progress-bar');
  bar.style.width = (total > 0 ? Math.min(100, (100 * loaded) / total) : 0) + '%';
}

// The program's arguments: every "arg" of the address's query, in order.
const args = new URLSearchParams(location.search).getAll('arg');

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: args,
  print: (text) => console.log(text),
  printErr: (text) => console.log(text),
  setStatus: (text) => {
    const progress = /\((\d+)\/(\d+)\)/.exec(text);
    if (progress) setProgress(Number(progress[1]), Number(progress[2]));
  },
  preRun: [
    () => {
      // The data folder comes from IndexedDB before the program starts.
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('data folder');
      FS.syncfs(true, (error) => {
        if (error) console.warn('Proud: the stored data could not be read: ' + error);
        Module.removeRunDependency('data folder');
      });
    },
  ],
  onAbort: () => showMessage('Aplikace se nečekaně ukončila. Obnovte prosím stránku.'),
};

// Motion events need the user's permission in some browsers, asked on a gesture.
document.addEventListener(
  'pointerdown',
  () => {
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function') {
      DeviceMotionEvent.requestPermission().catch(() => {});
    }
  },
  { once: true }
);

// What the program saved is stored at once; this catches what it wrote otherwise.
function storeData() {
  if (Module.proudStoreData) Module.proudStoreData();
}
window.addEventListener('pagehide', storeData);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') storeData();
});

if (hasWebGl2()) {
  const script = document.createElement('script');
  script.src = 'proud.js';
  script.onerror = () => showMessage('Aplikaci se nepodařilo načíst. Obnovte prosím stránku.');
  document.body.appendChild(script);
} else {
  showMessage(
    'Tento prohlížeč neumí WebGL 2, které aplikace Proud potřebuje ke kreslení. ' +
      'Otevřete ji prosím v aktuální verzi prohlížeče Chrome, Firefox, Edge nebo Safari ' +
      'a zkontrolujte, že je zapnutá hardwarová akcelerace grafiky.'
  );
}
