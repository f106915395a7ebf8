// Runs before the app's main: puts the data folder on the browser's storage (IndexedDB) and
// fills it from there, and fetches a driver script named by the page's address
// (?script=NAME, a file of the same site) for main to run.
(function () {
  var params = new URLSearchParams(window.location.search);
  var scriptName = params.get('script');
  var scriptUrl = null;
  if (scriptName) {
    var url = new URL(scriptName, window.location.href);
    // Only the app's own site may give it a script to run.
    if (url.origin === window.location.origin) scriptUrl = url.href;
    else console.error('varenda: a driver script must come from ' + window.location.origin);
  }
  var args = [];
  if (scriptUrl) args.push('--script', '/driver/script.txt');
  var seed = params.get('seed');
  if (scriptUrl && seed && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
  Module['arguments'] = args;

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('varenda-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('varenda: the data folder could not be read from the browser', error);
      removeRunDependency('varenda-data');
    });
    if (!scriptUrl) return;
    FS.mkdir('/driver');
    addRunDependency('varenda-script');
    fetch(scriptUrl, { cache: 'no-store' })
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.text();
      })
      .then(function (text) { FS.writeFile('/driver/script.txt', text); })
      .catch(function (error) { console.error('varenda: the driver script could not be fetched: ' + error); })
      .finally(function () { removeRunDependency('varenda-script'); });
  });
})();
