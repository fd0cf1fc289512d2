// The page's side of the browser host (prepended to the program's script):
// the canvas, the keys, the touch strip, the gamepad, the sound, the storage
// of the settings file, the start and goodbye screens, and the test hook.
var Module = typeof Module !== "undefined" ? Module : {};
// The page has said it cannot run the game (index.html); the program's
// script stops here, with that reason, rather than failing further on.
if (typeof WebAssembly !== "object") throw new Error("MIRABOO needs a browser with WebAssembly");
(function () {
  "use strict";
  var $ = function (id) { return document.getElementById(id); };
  var params = new URLSearchParams(location.search);
  var testing = params.has("test");
  var output = [];
  Module.print = Module.printErr = function (text) { output.push(text); console.log(text); };

  // ---- the screen: the program's pixels in a small canvas; the view holds them
  // enlarged by whole factors, and the browser fits the view to the 4:3
  // picture smoothly (picture_fit.h), so no scaled copy is drawn here.
  // The view is presented on its own (desynchronized), so a changed picture
  // does not make the whole page draw a frame.
  var stage = $("stage"), view = $("screen");
  var viewCtx = view.getContext("2d", { desynchronized: true, alpha: false });
  var source = document.createElement("canvas"), sourceCtx = source.getContext("2d");
  source.width = 320; source.height = 200;
  // The source's pixels, kept between paints: only the changed rows are copied in.
  var pixels = new ImageData(source.width, source.height);
  var fit = null;

  function layout() {
    // Not before the program's runtime is ready (Emscripten's flag: its
    // exports stand in the Module early, but cannot run then).
    if (!Module._mb_fit || !runtimeInitialized) return;
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(stage.clientWidth * dpr));
    var h = Math.max(1, Math.round(stage.clientHeight * dpr));
    var corner = placeCorner();
    fit = fitBeside(w, h, Math.ceil(corner.w * dpr), Math.ceil(corner.h * dpr));
    var style = view.style;
    style.left = fit.x / dpr + "px";
    style.top = fit.y / dpr + "px";
    style.width = fit.w / dpr + "px";
    style.height = fit.h / dpr + "px";
    var ew = source.width * fit.fx, eh = source.height * fit.fy;
    if (view.width !== ew || view.height !== eh) { view.width = ew; view.height = eh; }
    enlarge(0, 0, source.width, source.height);
  }
  // The picture (mb_fit) in the stage's w x h device pixels, beside the
  // corner of cw x ch at its top right that the page's buttons take: in the
  // whole stage when they stand outside the picture there, else below or
  // left of them, whichever picture is larger.
  function fitBeside(w, h, cw, ch) {
    function fitIn(x0, y0, fw, fh) {
      var p = Module._mb_fit(Math.max(1, fw), Math.max(1, fh), source.width, source.height) >> 2;
      return { x: x0 + HEAP32[p], y: y0 + HEAP32[p + 1], w: HEAP32[p + 2], h: HEAP32[p + 3],
               fx: HEAP32[p + 4], fy: HEAP32[p + 5] };
    }
    var whole = fitIn(0, 0, w, h);
    if (!cw || !ch || whole.x + whole.w <= w - cw || whole.y >= ch) return whole;
    var below = fitIn(0, ch, w, h - ch), left = fitIn(0, 0, w - cw, h);
    return below.w >= left.w ? below : left;
  }
  // Puts the full screen and replay buttons that float (not laid out beside
  // the stage) into the stage's top right corner; the corner's size in CSS
  // px, their margin included (0 x 0: none float).
  function placeCorner() {
    var box = stage.getBoundingClientRect(), margin = 6, top = box.top + margin, w = 0;
    ["full", "replay"].forEach(function (id) {
      var button = $(id);
      if (button.hidden || getComputedStyle(button).position !== "fixed") return;
      button.style.top = top + "px";
      button.style.right = document.documentElement.clientWidth - box.right + margin + "px";
      var b = button.getBoundingClientRect();
      top += b.height + margin;
      w = Math.max(w, b.width + 2 * margin);
    });
    return w ? { w: w, h: top - box.top } : { w: 0, h: 0 };
  }
  // Columns x0 .. x1 - 1 of rows y0 .. y1 - 1 of the source into the view,
  // each pixel a whole block.
  function enlarge(x0, y0, x1, y1) {
    viewCtx.imageSmoothingEnabled = false;
    viewCtx.drawImage(source, x0, y0, x1 - x0, y1 - y0,
                      x0 * fit.fx, y0 * fit.fy, (x1 - x0) * fit.fx, (y1 - y0) * fit.fy);
  }
  window.addEventListener("resize", layout);
  document.addEventListener("fullscreenchange", layout);

  // The columns x0 .. x1 - 1 in which the rows at byte offset of the
  // source's pixels differ from rgba (x0 = x1: none), width pixels a row.
  function changedColumns(rgba, offset, width) {
    if (rgba.byteOffset & 3) return [0, width];  // not to be read as whole pixels: all of them
    var a = new Uint32Array(rgba.buffer, rgba.byteOffset, rgba.length >> 2);
    var b = new Uint32Array(pixels.data.buffer, offset, rgba.length >> 2);
    var x0 = width, x1 = 0;
    for (var row = 0; row < a.length; row += width) {
      var x = 0, y = width;
      while (x < x0 && a[row + x] === b[row + x]) ++x;
      if (x < x0) x0 = x;
      while (y > x1 && a[row + y - 1] === b[row + y - 1]) --y;
      if (y > x1) x1 = y;
    }
    return x0 < x1 ? [x0, x1] : [0, 0];
  }

  var page = Module.page = {};
  // Rows y0 .. y0 + rows - 1 of the program's screen changed: only the
  // columns that differ are copied in and enlarged.
  page.paint = function (y0, rows, width, height, rgba) {
    var resized = source.width !== width || source.height !== height;
    if (resized) {
      source.width = width; source.height = height;
      pixels = new ImageData(width, height);
    }
    var offset = y0 * width * 4;
    var span = resized ? [0, width] : changedColumns(rgba, offset, width);
    if (span[0] === span[1]) return;
    pixels.data.set(rgba, offset);
    sourceCtx.putImageData(pixels, 0, 0, span[0], y0, span[1] - span[0], rows);
    if (testing) return;
    if (resized || !fit) layout();
    else enlarge(span[0], y0, span[1], y0 + rows);
  };

  // ---- waiting: the program gives the page back to the browser
  // A wait of ms milliseconds (beyond what a timer can count: until an input)
  // sets one timer; waking on input, with a gamepad connected, it also looks
  // at the gamepad every frame and ends when its state changed.
  var waker = null, longest_ms = 0x7fffffff;
  page.wait = function (ms, wakeOnInput, done) {
    var finished = false, timer = null, padTimer = null;
    function finish() {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      clearTimeout(padTimer);
      if (waker === finish) waker = null;
      done();
    }
    function watchPad() {
      padTimer = null;
      if (!padConnected) return;
      if (padState() !== padReported) { finish(); return; }
      padTimer = setTimeout(watchPad, 16);
    }
    if (ms < longest_ms) timer = setTimeout(finish, Math.max(0, ms));
    if (!wakeOnInput) return;
    waker = finish;
    watchPad();
  };
  function wake() { if (waker) waker(); }

  // ---- keys: the DOM's key codes as the PC keyboard's keys (scan code, grey
  // or not), from the program's own table (key_positions.h), read once its
  // runtime is ready
  var positions = Object.create(null);
  function readKeyPositions() {
    for (var p = Module._mb_key_positions() >> 2; HEAP32[p]; p += 3)
      positions[UTF8ToString(HEAP32[p])] = { scan: HEAP32[p + 1], grey: HEAP32[p + 2] };
  }
  var KEY_DOWN = 1, KEY_REPEAT = 2, MODIFIERS = 3;
  var queue = [], leftShift = false, rightShift = false;

  // The Shift, Ctrl and Alt held, as bits of the PC's flag word (pc::shift_flag).
  function held(e) {
    return (rightShift ? 1 : 0) | (leftShift ? 2 : 0) | (e && e.ctrlKey ? 4 : 0) |
           (e && e.altKey ? 8 : 0);
  }
  function push(event) {
    if (queue.length < 64) queue.push(event);
    wake();
  }
  function typed(key) {
    if (!key) return 0;
    var c = key.codePointAt(0);
    return key.length === (c > 0xFFFF ? 2 : 1) ? c : 0;
  }
  var taken = [];  // the last inputs the program took, for the test hook
  page.nextInput = function () {
    var event = queue.shift();
    if (event) { taken.push(event); if (taken.length > 64) taken.shift(); }
    return event;
  };

  function onKey(e, down) {
    if (e.code === "ShiftLeft") leftShift = down;
    if (e.code === "ShiftRight") rightShift = down;
    if (!running) return;
    var lifting = down && liftsLock(e);  // goes on to the program, which lifts its own
    if (down && e.altKey && e.code === "Enter") {
      e.preventDefault();
      if (!childLock) toggleFullScreen();
      return;
    }
    var key = positions[e.code];
    if (!key) return;
    // The browser keeps its own shortcuts with Ctrl or the command key, but not F1.
    if ((e.ctrlKey || e.metaKey) && !e.altKey && !/^F\d+$/.test(e.code) && !lifting) return;
    e.preventDefault();
    // A key going up only changes what is held; so does a modifier key going
    // down (key_input.h).
    if (!down) push([MODIFIERS, 0, 0, held(e), 0]);
    else push([e.repeat ? KEY_REPEAT : KEY_DOWN, key.scan, key.grey, held(e), typed(e.key)]);
  }
  window.addEventListener("keydown", function (e) { onKey(e, true); }, true);
  window.addEventListener("keyup", function (e) { onKey(e, false); }, true);
  window.addEventListener("blur", function () {
    leftShift = rightShift = false;
    if (running) push([MODIFIERS, 0, 0, 0, 0]);
  });

  // ---- the touch strip: shown once the screen is touched. Each key is the
  // key of its data-code, typing what its label says (a digit, a small
  // letter, Space); one marked data-alt is struck with Alt held, which is let
  // go again at once. The "parent" key shows or hides the parent's row.
  var strip = $("strip"), ALT = 8;
  strip.addEventListener("pointerdown", function (e) {
    var button = e.target.closest ? e.target.closest("button") : e.target;
    if (button && button.id === "parent") {
      e.preventDefault();
      var shown = $("parent-keys").hidden;
      $("parent-keys").hidden = !shown;
      button.setAttribute("aria-expanded", String(shown));
      layout();
      return;
    }
    var code = button && button.getAttribute("data-code");
    var key = code && positions[code];
    if (!key || !running) return;
    e.preventDefault();
    var label = /^Digit/.test(code) ? code.slice(5) : /^Key/.test(code) ? code.slice(3).toLowerCase() :
                code === "Space" ? " " : "";
    var alt = button.hasAttribute("data-alt");
    push([KEY_DOWN, key.scan, key.grey, alt ? ALT : 0, typed(label)]);
    if (alt) push([MODIFIERS, 0, 0, 0, 0]);
  });
  window.addEventListener("touchstart", function () {
    if (strip.hidden) { strip.hidden = false; layout(); }
  }, { passive: true });
  if (window.matchMedia && matchMedia("(pointer: coarse)").matches) strip.hidden = false;
  // Keys stay with the game.
  document.addEventListener("pointerup", function () { if (running) view.focus(); });

  // ---- the lock for the child: a choice on the start screen, kept in the
  // browser's storage, that starts the program with --lock (the menus offer
  // no way out, Alt+Enter does nothing); while locked, the page asks the
  // browser to have leaving it confirmed. Shift+Ctrl+Esc lifts the lock: the
  // page's here, the program's as the key reaches it (which it swallows).
  var LOCK_CHOICE = "miraboo-lock", childLock = false;
  try { $("lock").checked = localStorage.getItem(LOCK_CHOICE) === "1"; } catch (err) { /* none */ }
  $("lock").addEventListener("change", function () {
    try { localStorage.setItem(LOCK_CHOICE, $("lock").checked ? "1" : "0"); } catch (err) { /* none */ }
    $("lock").blur();  // a key then starts the game
  });
  // Whether the game starts locked (the choice as it stands then).
  function lockAtStart() { return (childLock = $("lock").checked); }
  // Whether the key lifts the lock (and does so): Shift+Ctrl+Esc, no Alt.
  function liftsLock(e) {
    if (!childLock || e.code !== "Escape" || !e.shiftKey || !e.ctrlKey || e.altKey || e.metaKey)
      return false;
    childLock = false;
    return true;
  }
  window.addEventListener("beforeunload", function (e) {
    if (!childLock || !running) return;
    e.preventDefault();
    e.returnValue = "";
  });

  // ---- full screen
  function toggleFullScreen() {
    try {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(function () {});
    } catch (err) { /* no full screen here */ }
  }
  $("full").addEventListener("click", function () { toggleFullScreen(); view.focus(); });

  // ---- the gamepad as the game port. Chromium learns of gamepads only by
  // polling them (a thread of its own, about 60 times a second), which it
  // does while the page listens for gamepad events or once it has asked for
  // the gamepads, until it stops listening. So the page listens while a
  // gamepad is connected, for in_use_ms after each key or tap (and after it
  // opened), and otherwise for glance_ms in every glance_period_ms: a gamepad
  // whose first press falls outside those is found at a later press. It asks
  // for the gamepads only once one has been connected.
  var padConnected = false, padReported = null, listening = false, padTimer = null;
  var in_use_ms = 20000, glance_ms = 1000, glance_period_ms = 10000;
  var inUseUntil_ms = performance.now() + in_use_ms;
  function onPadConnected() { padConnected = true; reviewPads(); wake(); }
  function onPadDisconnected() { wake(); }
  // Listens for gamepad events (on) or stops (off), which stops Chromium's polling.
  function listenForPads(on) {
    if (on === listening) return;
    listening = on;
    var change = on ? window.addEventListener : window.removeEventListener;
    change.call(window, "gamepadconnected", onPadConnected);
    change.call(window, "gamepaddisconnected", onPadDisconnected);
  }
  // Listens or not as the rule above says for now, and sets the timer for its next change.
  function reviewPads() {
    clearTimeout(padTimer);
    padTimer = null;
    if (padConnected) { listenForPads(true); return; }
    var now = performance.now(), next_ms;
    if (now < inUseUntil_ms) {
      listenForPads(true);
      next_ms = inUseUntil_ms - now;
    } else {
      // Each period after the last use ends with a glance.
      var phase_ms = (now - inUseUntil_ms) % glance_period_ms;
      var glancing = phase_ms >= glance_period_ms - glance_ms;
      listenForPads(glancing);
      next_ms = (glancing ? glance_period_ms : glance_period_ms - glance_ms) - phase_ms;
    }
    padTimer = setTimeout(reviewPads, Math.max(1, next_ms));
  }
  // A key or tap: someone is at the page.
  function inUse() {
    inUseUntil_ms = performance.now() + in_use_ms;
    if (!listening) reviewPads();
  }
  ["keydown", "pointerdown", "touchstart"].forEach(function (type) {
    window.addEventListener(type, inUse, { capture: true, passive: true });
  });
  reviewPads();
  // The state at about the game port's resolution, as a string: null when
  // no gamepad (so a stick's faint jitter does not count as a change).
  function padState(s) {
    if (s === undefined) s = readPad();
    return s ? [s[0] >> 8, s[1] >> 8, s[2], s[3]].join() : null;
  }
  page.gamepad = function () {
    var s = readPad();
    padReported = padState(s);
    return s;
  };
  // The first gamepad: x, y (-32768..32767), button 1, button 2; null when
  // there is none or the browser will not tell.
  function readPad() {
    if (!padConnected || !navigator.getGamepads) return null;
    var pads = null, pad = null;
    try { pads = navigator.getGamepads() || []; } catch (err) { pads = []; }
    for (var i = 0; i < pads.length && !pad; ++i) if (pads[i] && pads[i].connected) pad = pads[i];
    if (!pad) { padConnected = false; reviewPads(); return null; }
    var b = function (n) { return pad.buttons[n] ? pad.buttons[n].pressed : false; };
    var x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    if (b(14)) x = -1;
    if (b(15)) x = 1;
    if (b(12)) y = -1;
    if (b(13)) y = 1;
    var axis = function (v) { return Math.max(-32768, Math.min(32767, Math.round(v * 32767))); };
    return [axis(x), axis(y), b(0) ? 1 : 0, b(1) ? 1 : 0];
  }

  // ---- the speaker: a square wave, changes placed on the audio clock at
  // their machine times. Once the speaker has been silent for rest_ms after
  // its fade, the sound rests: the page suspends its audio context (so the
  // browser's audio threads and output device sleep) and resumes it at the
  // next tone; the changes made while it resumes wait for it, then go on the
  // clock as their machine times say (the clock stood still meanwhile). A
  // context the browser suspended, or one it will not resume, is left as it
  // is: a key or tap resumes it.
  var audio = null, osc = null, gain = null, origin = null;
  var lead_s = 0.012, loudness = 0.12, fade_s = 0.0015, fades_s = 5 * fade_s;
  // Half a second: longer than the silences inside a tune, so that a tune
  // plays through on one running clock, and short enough that the picture
  // menu's beep every few seconds leaves the context suspended most of the time.
  var rest_ms = 500, wake_deadline_ms = 500;
  var sounding = false;  // the last change the page heard turned the speaker on
  var resting = false;   // the page suspended the context
  var waking = null;     // while the context resumes: the changes made since, [ms, hz]
  var restTimer = null;
  // How late each speaker change is heard, in ms: how far ahead the page
  // placed it on the audio clock, and the browser's own latencies then (its
  // processing and the output device).
  var latencies_ms = [];
  // The changes placed, for the test hook: machine ms, hz, audio clock s,
  // whether placed from now.
  var placed = [];
  // Each wake, for the test hook: ms from the tone's change to the context
  // running, and ms the tone was placed ahead of the clock then.
  var wakes_ms = [];
  function keepLast(list, item) {
    list.push(item);
    if (list.length > 256) list.shift();
  }
  function unlockAudio() {
    try {
      // A context the browser closed is gone for good: a new one takes over.
      if (audio && audio.state === "closed") forgetAudio();
      if (!audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        audio = new Context({ latencyHint: "interactive" });
        osc = audio.createOscillator();
        osc.type = "square";
        gain = audio.createGain();
        gain.gain.value = 0;
        osc.connect(gain);
        gain.connect(audio.destination);
        osc.start();
        restLater(rest_ms);
      }
      if (audio.state === "suspended" && !resting && !waking) {
        var context = audio;
        audio.resume().then(function () { if (audio === context) restLater(rest_ms); }, function () {});
      }
    } catch (err) { forgetAudio(); }
  }
  // No context (none made yet, or the one made is gone).
  function forgetAudio() {
    clearTimeout(restTimer);
    audio = null; origin = null; resting = false; waking = null; sounding = false;
  }
  // Puts one change on the running clock (earliest: lead_s from now).
  function place(ms, hz) {
    try {
      var earliest = audio.currentTime + lead_s;
      // The first change, a late one or one far ahead (the machine skipped
      // real time): placed from now, and the changes after it from there.
      var t = origin === null ? -1 : origin + ms / 1000;
      var restarted = t < earliest || t > earliest + 0.1;
      if (restarted) { origin = earliest - ms / 1000; t = earliest; }
      var on = hz > 0 && hz < 20000;
      if (on) osc.frequency.setValueAtTime(hz, t);
      gain.gain.setTargetAtTime(on ? loudness : 0, t, fade_s);
      keepLast(latencies_ms, [1000 * (t - audio.currentTime),
                              1000 * ((audio.baseLatency || 0) + (audio.outputLatency || 0))]);
      keepLast(placed, [ms, hz, t, restarted]);
      if (!on) restLater(1000 * (t + fades_s - audio.currentTime) + rest_ms);
      return t;
    } catch (err) { return null; /* sound lost: the game goes on */ }
  }
  // The speaker off for good from delay_ms on (unless a tone comes): the sound rests then.
  function restLater(delay_ms) {
    clearTimeout(restTimer);
    if (sounding) return;
    var context = audio;
    restTimer = setTimeout(function () {
      if (audio !== context || sounding || waking || context.state !== "running") return;
      resting = true;
      origin = null;
      context.suspend().catch(function () { if (audio === context) resting = false; });
    }, Math.max(0, delay_ms));
  }
  // A tone while the sound rests: resumes the context, then places the
  // changes made meanwhile. Given up (as the browser would not) after
  // wake_deadline_ms: the changes go on the stopped clock, as on a context
  // the browser suspended.
  function wakeSound(ms, hz) {
    var context = audio, asked_ms = performance.now(), deadline = null;
    resting = false;
    waking = [[ms, hz]];
    function woken() {
      clearTimeout(deadline);
      if (audio !== context) return;
      // Resumed after all, once given up: it rests again after a silence.
      if (!waking) { if (context.state === "running") restLater(rest_ms); return; }
      var changes = waking, t = null;
      waking = null;
      changes.forEach(function (c) { var p = place(c[0], c[1]); if (t === null) t = p; });
      if (!changes.length) restLater(rest_ms);
      if (context.state === "running" && t !== null)
        keepLast(wakes_ms, [performance.now() - asked_ms, 1000 * (t - context.currentTime)]);
    }
    deadline = setTimeout(woken, wake_deadline_ms);
    context.resume().then(woken, woken);
  }
  page.speaker = function (ms, hz) {
    if (!audio || audio.state === "closed") return;
    sounding = hz > 0 && hz < 20000;
    if (sounding) clearTimeout(restTimer);
    if (waking) waking.push([ms, hz]);
    else if (resting) { if (sounding) wakeSound(ms, hz); }
    else place(ms, hz);
  };
  // The speaker silent at once (the game ended): nothing waiting is played.
  function silence() {
    sounding = false;
    if (!audio || audio.state === "closed") return;
    if (waking) waking = [];
    try { gain.gain.setTargetAtTime(0, audio.currentTime, fade_s); } catch (err) { /* gone */ }
    if (!resting) restLater(1000 * fades_s + rest_ms);
  }
  document.addEventListener("pointerdown", unlockAudio);
  document.addEventListener("keydown", unlockAudio);

  // ---- the settings file in the browser's storage (IndexedDB)
  var SETTINGS = "miraboo.dat", RECORD = "miraboo-record.csv", PLAYERS = "players.txt", db = null;
  function openStorage() {
    return new Promise(function (resolve) {
      var settle = function (value) { resolve(value); resolve = function () {}; };
      setTimeout(function () { settle(null); }, 3000);
      try {
        var request = indexedDB.open("miraboo", 1);
        request.onupgradeneeded = function () { request.result.createObjectStore("files"); };
        request.onsuccess = function () { settle(request.result); };
        request.onerror = request.onblocked = function () { settle(null); };
      } catch (err) { settle(null); }
    });
  }
  // Every file kept, by its key: its path in the in-memory files without the
  // leading "/" ("miraboo.dat", "players/Anna/miraboo.dat", ...).
  function loadFiles() {
    return openStorage().then(function (opened) {
      db = opened;
      var files = {};
      if (!db) return files;
      return new Promise(function (resolve) {
        try {
          var cursor = db.transaction("files", "readonly").objectStore("files").openCursor();
          cursor.onsuccess = function () {
            var c = cursor.result;
            if (!c) { resolve(files); return; }
            var v = c.value;
            if (v instanceof ArrayBuffer) v = new Uint8Array(v);
            if (typeof c.key === "string" && v instanceof Uint8Array) files[c.key] = v;
            c.continue();
          };
          cursor.onerror = function () { resolve(files); };
        } catch (err) { resolve(files); }
      });
    });
  }
  // One put of the whole file: the stored copy is the old one or the new one.
  function storeFile(key, bytes) {
    if (!db) return;
    try { db.transaction("files", "readwrite").objectStore("files").put(bytes, key); }
    catch (err) { /* storage gone: the file lives on in memory */ }
  }
  // ---- the page's other tabs: each store of a settings file (or of the
  // players file) is told to the tabs of the page open beside this one, with
  // its bytes, which they lay into their in-memory files at once: their next
  // store then reads the file as it is now and writes only its own row over
  // it. Each kept file goes with its version (a count of its stores, then the
  // tab's name to break a tie), kept beside it under KEY#version: the storage
  // and the tabs take a file only over an older version, so a late store of
  // an older file never clobbers a newer one.
  var TAB = Math.random().toString(36).slice(2, 10), versions = {}, channel = null;
  // Whether version a ([count, tab]) came after b (null: none yet).
  function newer(a, b) { return !b || a[0] > b[0] || (a[0] === b[0] && a[1] > b[1]); }
  function versionKey(key) { return key + "#version"; }
  function readVersion(bytes) {
    var m = bytes instanceof Uint8Array && /^(\d{1,15}) (\w{1,16})$/.exec(new TextDecoder().decode(bytes));
    return m ? [Number(m[1]), m[2]] : null;
  }
  // The versions of the files read from the storage (files: as loadFiles gives).
  function readVersions(files) {
    Object.keys(files).forEach(function (key) {
      var m = /^(.*)#version$/.exec(key), v = m && readVersion(files[key]);
      if (v && newer(v, versions[m[1]])) versions[m[1]] = v;
    });
  }
  // Keeps the file the program stored under key: told to the other tabs,
  // and put with its version unless the storage holds a newer one.
  function keepFile(key, bytes) {
    var last = versions[key], version = [(last ? last[0] : 0) + 1, TAB];
    versions[key] = version;
    try { if (channel) channel.postMessage({ key: key, bytes: bytes, version: version }); }
    catch (err) { /* the other tabs read it at their next start */ }
    if (!db) return;
    try {
      var files = db.transaction("files", "readwrite").objectStore("files");
      var get = files.get(versionKey(key));
      get.onsuccess = function () {
        var stored = readVersion(get.result);
        if (stored && !newer(version, stored)) return;
        files.put(bytes, key);
        files.put(new TextEncoder().encode(version[0] + " " + version[1]), versionKey(key));
      };
    } catch (err) { /* storage gone: the file lives on in memory */ }
  }
  // A file another tab stored, laid into the in-memory files when newer.
  function heard(e) {
    var m = e.data;
    if (!m || typeof m.key !== "string" || !(m.bytes instanceof Uint8Array) ||
        !Array.isArray(m.version) || typeof m.version[0] !== "number") return;
    laidOut.then(function () {
      if (!keptFile(m.key) || !newer(m.version, versions[m.key])) return;
      versions[m.key] = m.version;
      var one = {};
      one[m.key] = m.bytes;
      layFiles(one);
      if (m.key === PLAYERS && !running) showPlayers();
    });
  }
  try {
    if (!testing && typeof BroadcastChannel === "function") {
      channel = new BroadcastChannel("miraboo");
      channel.onmessage = heard;
    }
  } catch (err) { /* a tab alone */ }
  // The key of a path of the in-memory files (relative: to the current folder).
  function keyOf(path) {
    if (path.charAt(0) !== "/") path = FS.cwd() + "/" + path;
    return path.replace(/\/+/g, "/").replace(/^\//, "");
  }
  // The program stores the file whole under another name and renames it over
  // the old one: each such rename is a store, mirrored at once.
  function mirrorStores() {
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename(from, to);
      if (/(^|\/)miraboo\.dat$/.test(to)) {
        try { keepFile(keyOf(to), FS.readFile(to)); } catch (err) { /* no file: nothing kept */ }
      }
    };
  }
  // The kept files a run may use: the settings file, the practice record and
  // the players file, and each player's settings file and record.
  function keptFile(key) {
    var m = /^players\/([^/]+)\/(miraboo\.dat|miraboo-record\.csv)$/.exec(key);
    if (m) return !playerNameFault(m[1]);
    return key === SETTINGS || key === RECORD || key === PLAYERS;
  }
  // Lays the kept files into the in-memory files, once the runtime is ready.
  function layFiles(files) {
    Object.keys(files).forEach(function (key) {
      if (!keptFile(key)) return;
      try {
        var parts = key.split("/"), dir = "";
        for (var i = 0; i + 1 < parts.length; ++i) {
          dir += "/" + parts[i];
          try { FS.mkdir(dir); } catch (err) { /* there already */ }
        }
        FS.writeFile("/" + key, files[key]);
      } catch (err) { /* as if none */ }
    });
  }

  // ---- start and end
  var running = false, ready = new Promise(function (resolve) {
    Module.onRuntimeInitialized = function () { mirrorStores(); readKeyPositions(); resolve(); };
  });
  var machine = params.get("machine") || "ega";
  if (["ega", "cga", "tandy"].indexOf(machine) < 0) machine = "ega";
  $("machine").value = machine;
  $("machine").addEventListener("change", function () { machine = $("machine").value; });
  // The kept files, laid into the in-memory files before the program starts
  // (the test mode keeps none); the start screen then asks for a key (one
  // pressed while it said "loading…" starts the game now), and says so when
  // the browser gives the page no storage.
  var filesRead = testing ? Promise.resolve({}) : loadFiles();
  var laidOut = Promise.all([ready, filesRead]).then(function (r) {
    readVersions(r[1]);
    layFiles(r[1]);
    if (testing) return;
    $("start-hint").textContent = "press a key or tap to play";
    $("storage-note").hidden = !!db;
  });
  var startAs = "";  // the player a tap on their button starts as; "": none

  function start(e) {
    // Only from the start screen: the key that ends the game (Y at the exit
    // prompt, heard by the program before this listener) starts none again.
    if (running || testing || $("start").hidden || typeof WebAssembly !== "object") return;
    if (!$("report").hidden) return;
    if (e && e.target && e.target.closest && e.target.closest("label")) return;
    if (e && e.type === "keydown") e.preventDefault();
    running = true;
    unlockAudio();
    laidOut.then(function () {
      $("start").hidden = true;
      layout();
      view.focus();
      var args = ["--machine=" + machine];
      // ?clock=SECONDS: the calendar at start, as --clock (a fixed random seed).
      var clock = params.get("clock");
      if (clock && /^\d{1,15}$/.test(clock)) args.push("--clock=" + clock);
      if (recording) args.push("--record=" + REPLAY);
      if (startAs) args.push("--player=" + startAs);
      if (lockAtStart()) args.push("--lock");
      Module.callMain(args);
    });
  }
  if (!testing) {
    window.addEventListener("keydown", start);
    $("start").addEventListener("pointerdown", start);
  } else {
    $("start").hidden = true;
  }

  var exited = null;
  page.exited = function (status) {
    running = false;
    wake();
    silence();
    if (exited) { exited(status); return; }
    if (status === 0) { $("goodbye").hidden = false; $("again").focus(); return; }
    $("stopped-text").textContent = "The game stopped (status " + status + ").";
    $("output").textContent = output.join("\n");
    $("stopped").hidden = false;
  };
  $("again").addEventListener("click", function () { location.reload(); });
  $("reload").addEventListener("click", function () { location.reload(); });

  // ---- the replay (?record): the session the program writes into the page's
  // in-memory files as it goes (--record), to download as a replay file for
  // the native game (miraboo --headless --replay=FILE)
  var REPLAY = "/session.txt", recording = params.has("record") && !testing;
  function downloadReplay() {
    var text;
    try { text = FS.readFile(REPLAY, { encoding: "utf8" }); } catch (err) { return; }
    // While the game runs the file has no end line yet: the session so far
    // ends at its last input.
    if (running) {
      var times = text.match(/^@\d+/gm);
      text += (times ? times[times.length - 1] : "@0") + " end\n";
    }
    var url = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
    var link = document.createElement("a");
    link.href = url;
    link.download = "miraboo-session.txt";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }
  document.querySelectorAll(".replay").forEach(function (button) {
    button.hidden = !recording;
    button.addEventListener("click", function () { downloadReplay(); if (running) view.focus(); });
  });

  // ---- the practice record (miraboo-record.csv): the program appends its
  // lines to the file beside the settings file it uses (the record of earlier
  // visits, laid into the in-memory files from the browser's storage); the
  // storage keeps each record again when the program stores its settings (a
  // game starts), when a game ends and when the page is hidden; a button
  // downloads the record of the folder in use (a player's, once the game
  // entered it).
  var recordKept = {};
  function recordPath() { return "/" + keyOf(RECORD); }
  function keepRecord(path) {
    laidOut.then(function () {
      if (!db) return;
      var key = keyOf(path || RECORD), bytes;
      try { bytes = FS.readFile("/" + key); } catch (err) { return; }
      if (bytes.length === recordKept[key]) return;
      storeFile(key, bytes);
      recordKept[key] = bytes.length;
    });
  }
  ready.then(function () {
    var rename = FS.rename, write = FS.write;
    FS.rename = function (from, to) {
      var result = rename.apply(this, arguments);
      if (/(^|\/)miraboo\.dat$/.test(to)) keepRecord(to.replace(/miraboo\.dat$/, RECORD));
      return result;
    };
    // A game's end line: "time,player,game,end,...".
    FS.write = function (stream, buffer, offset, length) {
      var written = write.apply(this, arguments);
      if (stream && /(^|\/)miraboo-record\.csv$/.test(stream.path || "")) {
        var text = String.fromCharCode.apply(null, buffer.subarray(offset, offset + Math.min(length, 4096)));
        if (/^[^,]*,("([^"]|"")*"|[^,]*),[^,]*,end,/m.test(text)) keepRecord(stream.path);
      }
      return written;
    };
  });
  function keepRecordNow() { if (typeof FS === "object") keepRecord(); }
  window.addEventListener("pagehide", keepRecordNow);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") keepRecordNow();
  });
  function downloadRecord() {
    laidOut.then(function () {
      var bytes;
      try { bytes = FS.readFile(recordPath()); } catch (err) { bytes = new Uint8Array(0); }
      var url = URL.createObjectURL(new Blob([bytes], { type: "text/csv" }));
      var link = document.createElement("a");
      link.href = url;
      link.download = RECORD;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    });
  }
  // A key or tap on the start screen starts the game; not on these.
  function apart(element) {
    ["pointerdown", "keydown"].forEach(function (type) {
      element.addEventListener(type, function (e) { e.stopPropagation(); });
    });
  }
  document.querySelectorAll(".practice-record").forEach(function (button) {
    apart(button);
    button.addEventListener("click", function () { downloadRecord(); button.blur(); });
  });

  // ---- the players (start screen): a button for each name of the players
  // file (players.txt, kept in the browser's storage like the others), which
  // starts the game as that player (--player: their settings file and record
  // in players/NAME/); "add a player" adds a name by the program's own rule
  // and to its own file. Started by a key or a tap elsewhere, the game itself
  // asks who is playing. "for parents" shows the program's report of every
  // record kept (as --report writes it).
  // A text handed to the program, call's text back.
  function withText(text, call) {
    var bytes = new TextEncoder().encode(text);
    var p = Module._mb_text_buffer(bytes.length);
    HEAPU8.set(bytes, p);
    return UTF8ToString(call(p));
  }
  function playerNameFault(name) { return withText(name, Module._mb_player_name_fault); }
  function showPlayers() {
    var list = $("players");
    list.textContent = "";
    UTF8ToString(Module._mb_player_names()).split("\n").forEach(function (name) {
      if (!name) return;
      var button = document.createElement("button");
      button.textContent = name;
      button.className = "player";
      apart(button);
      button.addEventListener("click", function (e) { startAs = name; start(e); });
      list.appendChild(button);
    });
  }
  ["players", "add-player", "parents"].forEach(function (id) { apart($(id)); });
  $("add-player").addEventListener("submit", function (e) {
    e.preventDefault();
    var name = $("player-name").value;
    laidOut.then(function () {
      var fault = withText(name, Module._mb_add_player);
      $("player-fault").textContent = fault ? "That name cannot be taken: " + fault + "." : "";
      if (fault) return;
      try { keepFile(PLAYERS, FS.readFile("/" + PLAYERS)); } catch (err) { /* kept for the visit */ }
      $("player-name").value = "";
      showPlayers();
    });
  });
  var reportUrl = null;
  $("parents").addEventListener("click", function () {
    laidOut.then(function () {
      var clock = params.get("clock");
      var now_s = clock && /^\d{1,15}$/.test(clock) ? Number(clock) : Date.now() / 1000;
      var html = UTF8ToString(Module._mb_report(now_s));
      if (reportUrl) URL.revokeObjectURL(reportUrl);
      reportUrl = URL.createObjectURL(new Blob([html], { type: "text/html" }));
      $("report-frame").src = reportUrl;
      $("report").hidden = false;
    });
  });
  apart($("report"));
  $("report-close").addEventListener("click", function () { $("report").hidden = true; });
  if (!testing) laidOut.then(showPlayers);

  // ---- the test hook: a headless run in the page, its shots and sound log
  var shots = {};
  page.shot = function (name) {
    var img = sourceCtx.getImageData(0, 0, source.width, source.height);
    shots[name] = { width: img.width, height: img.height, rgba: img.data };
  };
  window.miraboo = {
    ready: ready,
    // argv: the native command line (with --headless); resolves with the exit
    // status, the shots (name: width, height, base64 RGBA) and the sound log.
    test: function (argv) {
      return ready.then(function () {
        return new Promise(function (resolve) {
          exited = function (status) {
            var log = "";
            var i = argv.findIndex(function (a) { return /^--sound-log=/.test(a); });
            if (i >= 0) { try { log = FS.readFile(argv[i].slice(12), { encoding: "utf8" }); } catch (err) {} }
            var out = {};
            Object.keys(shots).forEach(function (k) {
              var s = shots[k], bin = "";
              for (var j = 0; j < s.rgba.length; j += 0x8000)
                bin += String.fromCharCode.apply(null, s.rgba.subarray(j, j + 0x8000));
              out[k] = { width: s.width, height: s.height, rgba: btoa(bin) };
            });
            resolve({ status: status, shots: out, soundLog: log, output: output.join("\n") });
          };
          running = true;
          Module.callMain(argv);
        });
      });
    },
    // The latencies of the last speaker changes (at most 256), each as
    // [placed ahead, the browser's own] in ms.
    soundLatencies: function () { return latencies_ms.slice(); },
    // The speaker changes placed on the audio clock (at most the last 256),
    // oldest first, each as [machine ms, hz, audio clock s, whether placed
    // from now: the first after a rest, or one too late for its time].
    soundSchedule: function () { return placed.slice(); },
    // Each wake of the sound from its rest (at most the last 256), as [ms
    // from the tone's change to the context running, ms the tone was placed
    // ahead of the clock then].
    soundWakes: function () { return wakes_ms.slice(); },
    // What the page has yet to settle: its sound ("none", "resting",
    // "waking" or the context's state) and its look for a gamepad
    // ("connected", "in use": after a key or tap, "glancing" or "resting").
    rest: function () {
      return { sound: !audio ? "none" : resting ? "resting" : waking ? "waking" : audio.state,
               pads: padConnected ? "connected" : performance.now() < inUseUntil_ms ? "in use" :
                     listening ? "glancing" : "resting" };
    },
    // The inputs the program took since the last call (at most the last 64),
    // oldest first, each as [kind, scan code, grey, held, typed].
    takenInputs: function () { return taken.splice(0); },
    // What the page's screen shows now: width, height, RGBA.
    screenPixels: function () { return sourceCtx.getImageData(0, 0, source.width, source.height); },
  };
})();
