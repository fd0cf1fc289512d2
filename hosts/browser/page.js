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
    if (!Module._mb_fit) return;
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(stage.clientWidth * dpr));
    var h = Math.max(1, Math.round(stage.clientHeight * dpr));
    var p = Module._mb_fit(w, h, source.width, source.height) >> 2;
    fit = { x: HEAP32[p], y: HEAP32[p + 1], w: HEAP32[p + 2], h: HEAP32[p + 3],
            fx: HEAP32[p + 4], fy: HEAP32[p + 5] };
    var style = view.style;
    style.left = fit.x / dpr + "px";
    style.top = fit.y / dpr + "px";
    style.width = fit.w / dpr + "px";
    style.height = fit.h / dpr + "px";
    var ew = source.width * fit.fx, eh = source.height * fit.fy;
    if (view.width !== ew || view.height !== eh) { view.width = ew; view.height = eh; }
    enlarge(0, source.height);
  }
  // Rows y0 .. y1 - 1 of the source into the view, each pixel a whole block.
  function enlarge(y0, y1) {
    viewCtx.imageSmoothingEnabled = false;
    viewCtx.drawImage(source, 0, y0, source.width, y1 - y0,
                      0, y0 * fit.fy, source.width * fit.fx, (y1 - y0) * fit.fy);
  }
  window.addEventListener("resize", layout);
  document.addEventListener("fullscreenchange", layout);

  var page = Module.page = {};
  page.paint = function (y0, rows, width, height, rgba) {
    var resized = source.width !== width || source.height !== height;
    if (resized) {
      source.width = width; source.height = height;
      pixels = new ImageData(width, height);
    }
    pixels.data.set(rgba, y0 * width * 4);
    sourceCtx.putImageData(pixels, 0, 0, 0, y0, width, rows);
    if (testing) return;
    if (resized || !fit) layout();
    else enlarge(y0, y0 + rows);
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

  // ---- keys: DOM key codes as the PC keyboard's scan codes (and grey keys)
  var scans = { Escape: 0x01, Minus: 0x0C, Equal: 0x0D, Backspace: 0x0E, Tab: 0x0F,
    BracketLeft: 0x1A, BracketRight: 0x1B, Enter: 0x1C, ControlLeft: 0x1D, ControlRight: 0x1D,
    Semicolon: 0x27, Quote: 0x28, Backquote: 0x29, ShiftLeft: 0x2A, Backslash: 0x2B,
    Comma: 0x33, Period: 0x34, Slash: 0x35, ShiftRight: 0x36, NumpadMultiply: 0x37,
    AltLeft: 0x38, AltRight: 0x38, Space: 0x39, CapsLock: 0x3A, NumLock: 0x45,
    ScrollLock: 0x46, Numpad7: 0x47, Numpad8: 0x48, Numpad9: 0x49, NumpadSubtract: 0x4A,
    Numpad4: 0x4B, Numpad5: 0x4C, Numpad6: 0x4D, NumpadAdd: 0x4E, Numpad1: 0x4F,
    Numpad2: 0x50, Numpad3: 0x51, Numpad0: 0x52, NumpadDecimal: 0x53, IntlBackslash: 0x56,
    NumpadEnter: 0x1C, NumpadDivide: 0x35 };
  var greys = { ArrowUp: 0x48, ArrowDown: 0x50, ArrowLeft: 0x4B, ArrowRight: 0x4D,
    Home: 0x47, End: 0x4F, PageUp: 0x49, PageDown: 0x51, Insert: 0x52, Delete: 0x53 };
  "1234567890".split("").forEach(function (d, i) { scans["Digit" + d] = 0x02 + i; });
  ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"].forEach(function (row, r) {
    row.split("").forEach(function (c, i) { scans["Key" + c] = [0x10, 0x1E, 0x2C][r] + i; });
  });
  for (var f = 1; f <= 10; ++f) scans["F" + f] = 0x3A + f;
  var KEY_DOWN = 1, KEY_REPEAT = 2, MODIFIERS = 3;
  var queue = [], leftShift = false, rightShift = false;

  function held(e) {
    return (leftShift ? 1 : 0) | (rightShift ? 2 : 0) | (e && e.ctrlKey ? 4 : 0) |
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
  page.nextInput = function () { return queue.shift(); };

  function onKey(e, down) {
    if (e.code === "ShiftLeft") leftShift = down;
    if (e.code === "ShiftRight") rightShift = down;
    if (!running) return;
    if (down && e.altKey && e.code === "Enter") { e.preventDefault(); toggleFullScreen(); return; }
    var grey = e.code in greys;
    var scan = grey ? greys[e.code] : scans[e.code];
    if (scan === undefined) return;
    // The browser keeps its own shortcuts with Ctrl or the command key, but not F1.
    if ((e.ctrlKey || e.metaKey) && !e.altKey && !/^F\d+$/.test(e.code)) return;
    e.preventDefault();
    if (!down || scan === 0x2A || scan === 0x36 || scan === 0x1D || scan === 0x38) {
      push([MODIFIERS, 0, 0, held(e), 0]);
      return;
    }
    push([e.repeat ? KEY_REPEAT : KEY_DOWN, scan, grey ? 1 : 0, held(e), typed(e.key)]);
  }
  window.addEventListener("keydown", function (e) { onKey(e, true); }, true);
  window.addEventListener("keyup", function (e) { onKey(e, false); }, true);
  window.addEventListener("blur", function () {
    leftShift = rightShift = false;
    if (running) push([MODIFIERS, 0, 0, 0, 0]);
  });

  // ---- the touch strip: shown once the screen is touched
  var strip = $("strip");
  strip.addEventListener("pointerdown", function (e) {
    var code = e.target.getAttribute("data-code");
    if (!code || !running) return;
    e.preventDefault();
    var grey = code in greys;
    var label = /^Digit/.test(code) ? code.slice(5) : code === "Space" ? " " : "";
    push([KEY_DOWN, grey ? greys[code] : scans[code], grey ? 1 : 0, 0, typed(label)]);
  });
  window.addEventListener("touchstart", function () {
    if (strip.hidden) { strip.hidden = false; layout(); }
  }, { passive: true });
  if (window.matchMedia && matchMedia("(pointer: coarse)").matches) strip.hidden = false;
  // Keys stay with the game.
  document.addEventListener("pointerup", function () { if (running) view.focus(); });

  // ---- full screen
  function toggleFullScreen() {
    try {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(function () {});
    } catch (err) { /* no full screen here */ }
  }
  $("full").addEventListener("click", function () { toggleFullScreen(); view.focus(); });

  // ---- the gamepad as the game port
  var padConnected = false, padReported = null;
  window.addEventListener("gamepadconnected", function () { padConnected = true; wake(); });
  window.addEventListener("gamepaddisconnected", function () { wake(); });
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
    if (!pad) { padConnected = false; return null; }
    var b = function (n) { return pad.buttons[n] ? pad.buttons[n].pressed : false; };
    var x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    if (b(14)) x = -1;
    if (b(15)) x = 1;
    if (b(12)) y = -1;
    if (b(13)) y = 1;
    var axis = function (v) { return Math.max(-32768, Math.min(32767, Math.round(v * 32767))); };
    return [axis(x), axis(y), b(0) ? 1 : 0, b(1) ? 1 : 0];
  }

  // ---- the speaker: a square wave, changes placed on the audio clock
  var audio = null, osc = null, gain = null, origin = null;
  var lead_s = 0.012, loudness = 0.12;
  // How late each speaker change is heard, in ms: how far ahead the page
  // placed it on the audio clock, and the browser's own latencies then (its
  // processing and the output device).
  var latencies_ms = [];
  function unlockAudio() {
    try {
      // A context the browser closed is gone for good: a new one takes over.
      if (audio && audio.state === "closed") { audio = null; origin = null; }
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
      }
      if (audio.state === "suspended") audio.resume().catch(function () {});
    } catch (err) { audio = null; }
  }
  page.speaker = function (ms, hz) {
    if (!audio || audio.state === "closed") return;
    try {
      var earliest = audio.currentTime + lead_s;
      var t = origin === null ? earliest : origin + ms / 1000;
      // Late, or far ahead (the machine skipped real time): place it from now.
      if (t < earliest || t > earliest + 0.1) { origin = earliest - ms / 1000; t = earliest; }
      var on = hz > 0 && hz < 20000;
      if (on) osc.frequency.setValueAtTime(hz, t);
      gain.gain.setTargetAtTime(on ? loudness : 0, t, 0.0015);
      latencies_ms.push([1000 * (t - audio.currentTime),
                         1000 * ((audio.baseLatency || 0) + (audio.outputLatency || 0))]);
      if (latencies_ms.length > 256) latencies_ms.shift();
    } catch (err) { /* sound lost: the game goes on */ }
  };
  document.addEventListener("pointerdown", unlockAudio);
  document.addEventListener("keydown", unlockAudio);

  // ---- the settings file in the browser's storage (IndexedDB)
  var SETTINGS = "miraboo.dat", db = null;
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
  function loadSettings() {
    return openStorage().then(function (opened) {
      db = opened;
      if (!db) return null;
      return new Promise(function (resolve) {
        try {
          var get = db.transaction("files", "readonly").objectStore("files").get(SETTINGS);
          get.onsuccess = function () {
            var v = get.result;
            if (v instanceof ArrayBuffer) v = new Uint8Array(v);
            resolve(v instanceof Uint8Array ? v : null);
          };
          get.onerror = function () { resolve(null); };
        } catch (err) { resolve(null); }
      });
    });
  }
  // One put of the whole file: the stored copy is the old one or the new one.
  function store(bytes) {
    if (!db) return;
    try { db.transaction("files", "readwrite").objectStore("files").put(bytes, SETTINGS); }
    catch (err) { /* storage gone: the settings live on in memory */ }
  }
  // The program stores the file whole under another name and renames it over
  // the old one: each such rename is a store, mirrored at once.
  function mirrorStores() {
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename(from, to);
      if (to === SETTINGS || /\/miraboo\.dat$/.test(to)) {
        try { store(FS.readFile(SETTINGS)); } catch (err) { /* no file: nothing kept */ }
      }
    };
  }

  // ---- start and end
  var running = false, ready = new Promise(function (resolve) {
    Module.onRuntimeInitialized = function () { mirrorStores(); resolve(); };
  });
  var machine = params.get("machine") || "ega";
  if (["ega", "cga", "tandy"].indexOf(machine) < 0) machine = "ega";
  $("machine").value = machine;
  $("machine").addEventListener("change", function () { machine = $("machine").value; });
  var settingsRead = testing ? Promise.resolve(null) : loadSettings();

  function start(e) {
    if (running || testing || typeof WebAssembly !== "object") return;
    if (e && e.target && e.target.closest && e.target.closest("label")) return;
    if (e && e.type === "keydown") e.preventDefault();
    running = true;
    unlockAudio();
    Promise.all([ready, settingsRead]).then(function (r) {
      if (r[1]) { try { FS.writeFile(SETTINGS, r[1]); } catch (err) { /* as if none */ } }
      $("start").hidden = true;
      layout();
      view.focus();
      var args = ["--machine=" + machine];
      // ?clock=SECONDS: the calendar at start, as --clock (a fixed random seed).
      var clock = params.get("clock");
      if (clock && /^\d{1,15}$/.test(clock)) args.push("--clock=" + clock);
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
    gain && gain.gain.setTargetAtTime(0, audio.currentTime, 0.0015);
    if (exited) { exited(status); return; }
    if (status === 0) { $("goodbye").hidden = false; $("again").focus(); return; }
    $("stopped-text").textContent = "The game stopped (status " + status + ").";
    $("output").textContent = output.join("\n");
    $("stopped").hidden = false;
  };
  $("again").addEventListener("click", function () { location.reload(); });
  $("reload").addEventListener("click", function () { location.reload(); });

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
    // What the page's screen shows now: width, height, RGBA.
    screenPixels: function () { return sourceCtx.getImageData(0, 0, source.width, source.height); },
  };
})();
