// The page's side of the game, run before it starts.
// - The data folder (SDL's /libsdl/) lives in the browser's storage (IndexedDB): read back before
//   the game starts, written whenever the game has completed a file that must survive
//   (Module.watersortKeepFiles, called from platform/base/web/DurableStorage.cpp).
// - The address's parameters become the game's options: ?script=FILE (a file of the page's own
//   site, run as an automation script), lang, now, seed, size, remote (repeatable) and web-server.
// - Frame timing for benchmarks: the first frame logs "WATERSORT_FIRST_FRAME <ms since
//   navigation>"; Module.watersortFrameTimes holds the milliseconds each frame took.
Module.preRun = Module.preRun || [];
Module.arguments = Module.arguments || [];

Module.preRun.push(function () {
  var dataFolder = '/libsdl';
  FS.mkdir(dataFolder);
  FS.mount(IDBFS, {}, dataFolder);
  addRunDependency('watersort-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('[Storage] cannot read the browser storage: ' + error);
    }
    removeRunDependency('watersort-storage');
  });

  var storing = false;
  var storeAgain = false;
  Module.watersortKeepFiles = function () {
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) {
        console.error('[Storage] cannot write the browser storage: ' + error);
      } else if (!storeAgain) {
        console.log('[Storage] data folder kept in the browser storage');
      }
      if (storeAgain) {
        storeAgain = false;
        Module.watersortKeepFiles();
      }
    });
  };

  // Every file of the data folder, for tests.
  Module.watersortDataFiles = function () {
    var found = [];
    (function walk(folder) {
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path); else found.push(path);
      });
    })(dataFolder);
    return found;
  };

  var params = new URLSearchParams(location.search);
  var options = {
    lang: '--lang', now: '--now', seed: '--seed', size: '--size', remote: '--remote',
    'web-server': '--web-server',
  };
  Object.keys(options).forEach(function (name) {
    params.getAll(name).forEach(function (value) {
      Module.arguments.push(options[name], value);
    });
  });
  Module.arguments.push('--screenshot-dir', '/tmp');

  var script = params.get('script');
  if (script !== null) {
    // Only a file of this page's own site: the script drives the game and writes its data.
    var url = new URL(script, location.href);
    var path = '/automation/script.txt';
    Module.arguments.push('--script', path);
    if (url.origin !== location.origin) {
      console.error('[Automation] ' + script + ': not a file of this site');
      return;
    }
    addRunDependency('watersort-script');
    fetch(url).then(function (response) {
      if (!response.ok) {
        throw new Error('HTTP ' + response.status);
      }
      return response.text();
    }).then(function (text) {
      FS.mkdirTree('/automation');
      FS.writeFile(path, text);
    }).catch(function (error) {
      console.error('[Automation] cannot fetch ' + url.href + ': ' + error);
    }).finally(function () {
      removeRunDependency('watersort-script');
    });
  }
});

Module.watersortFrameTimes = [];
(function () {
  var started = 0;
  var first = true;
  Module.preMainLoop = function () {
    started = performance.now();
  };
  Module.postMainLoop = function () {
    var now = performance.now();
    if (first) {
      first = false;
      console.log('WATERSORT_FIRST_FRAME ' + now.toFixed(1));
    }
    Module.watersortFrameTimes.push(now - started);
    if (Module.watersortFrameTimes.length > 600) {
      Module.watersortFrameTimes.shift();
    }
  };
})();

Module.watersortRunEnded = function (status) {
  console.log('WATERSORT_END ' + status);
};
