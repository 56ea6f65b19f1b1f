// Under node, the module finds its files next to its script and sees the host's folders at their own paths (the host's top-level
// folders mounted over emscripten's memory file system) and starts in the current folder, so
// the command line's paths mean what they mean to a native program. /content (the packed
// content) and /data (the browser's data folder) stay the module's own.
// Placed before the module's own code (and its packed-file loader), so the hosting page's
// Module object is kept.
var Module = typeof Module !== 'undefined' ? Module : {};
if (typeof process === 'object' && process.versions && process.versions.node) {
  // The packed content lies next to the script, wherever node was started.
  Module['locateFile'] = function (path) {
    return require('path').join(__dirname, path);
  };
  Module['preRun'] = [].concat(Module['preRun'] || [], function mountHostFolders() {
    var fs = require('fs');
    var own = ['content', 'data', 'dev', 'proc', 'sys'];
    fs.readdirSync('/').forEach(function (name) {
      var path = '/' + name;
      if (own.indexOf(name) >= 0) return;
      try {
        if (!fs.statSync(path).isDirectory()) return;
      } catch (e) {
        return;
      }
      if (!FS.analyzePath(path).exists) FS.mkdir(path);
      FS.mount(NODEFS, { root: path }, path);
    });
    FS.chdir(process.cwd());
  });
}
