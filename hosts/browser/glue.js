// The imports of the browser host (page_imports.h): each hands its request to
// the page's script (page.js, Module.page).
mergeInto(LibraryManager.library, {
  mb_paint: function (y0, rows, width, height, rgba) {
    Module.page.paint(y0, rows, width, height, HEAPU8.subarray(rgba, rgba + width * rows * 4));
  },
  mb_wait: function (ms, wakeOnInput) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.wait(ms, wakeOnInput, wakeUp);
    });
  },
  mb_real_ms: function () {
    return performance.now();
  },
  mb_next_input: function (event) {
    var e = Module.page.nextInput();
    if (!e) return 0;
    for (var i = 0; i < 5; ++i) HEAP32[(event >> 2) + i] = e[i];
    return 1;
  },
  mb_gamepad: function (state) {
    var s = Module.page.gamepad();
    if (!s) return 0;
    for (var i = 0; i < 4; ++i) HEAP32[(state >> 2) + i] = s[i];
    return 1;
  },
  mb_speaker: function (ms, hz) {
    Module.page.speaker(ms, hz >>> 0);
  },
  mb_shot: function (name) {
    Module.page.shot(UTF8ToString(name));
  },
  mb_exited: function (status) {
    Module.page.exited(status);
  },
});
