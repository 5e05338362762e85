// Mounts the settings folder from the browser's IndexedDB and reads it in
// before the program starts, so that Zorvites.ini (high scores, joystick and
// video settings) survives a reload; F12 pictures are kept out of it. Storage that cannot be used is noted for
// the program, which tells the player once and plays on without saving.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  if (typeof indexedDB === 'undefined' || typeof document === 'undefined') return;
  // F12 pictures go to a folder of the page's memory, from which they are
  // offered as downloads: never into the settings folder, whose storage they
  // would fill and whose saving they would race when they leave it.
  var pictures = '/home/web_user/Pictures';
  FS.mkdirTree(pictures);
  ENV['XDG_PICTURES_DIR'] = pictures;
  // Where the program keeps its settings: $HOME/.config/zorvites.
  var folder = '/home/web_user/.config/zorvites';
  try {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    Module['zorvitesStorageError'] = String(e);
    return;
  }
  Module['zorvitesSettingsMounted'] = true;
  addRunDependency('zorvites-settings');
  FS.syncfs(true, function(error) {
    if (error) {
      Module['zorvitesStorageError'] = String(error);
      err('zorvites: the saved settings could not be read: ' + error);
    }
    removeRunDependency('zorvites-settings');
  });
});
