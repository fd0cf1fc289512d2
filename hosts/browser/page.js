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
  page.nextInput = function () { return queue.shift(); };

  function onKey(e, down) {
    if (e.code === "ShiftLeft") leftShift = down;
    if (e.code === "ShiftRight") rightShift = down;
    if (!running) return;
    if (down && e.altKey && e.code === "Enter") { e.preventDefault(); toggleFullScreen(); return; }
    var key = positions[e.code];
    if (!key) return;
    // The browser keeps its own shortcuts with Ctrl or the command key, but not F1.
    if ((e.ctrlKey || e.metaKey) && !e.altKey && !/^F\d+$/.test(e.code)) return;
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

  // ---- the touch strip: shown once the screen is touched
  var strip = $("strip");
  strip.addEventListener("pointerdown", function (e) {
    var code = e.target.getAttribute("data-code");
    var key = code && positions[code];
    if (!key || !running) return;
    e.preventDefault();
    var label = /^Digit/.test(code) ? code.slice(5) : code === "Space" ? " " : "";
    push([KEY_DOWN, key.scan, key.grey, 0, typed(label)]);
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
    Module.onRuntimeInitialized = function () { mirrorStores(); readKeyPositions(); resolve(); };
  });
  var machine = params.get("machine") || "ega";
  if (["ega", "cga", "tandy"].indexOf(machine) < 0) machine = "ega";
  $("machine").value = machine;
  $("machine").addEventListener("change", function () { machine = $("machine").value; });
  var settingsRead = testing ? Promise.resolve(null) : loadSettings();

  function start(e) {
    // Only from the start screen: the key that ends the game (Y at the exit
    // prompt, heard by the program before this listener) starts none again.
    if (running || testing || $("start").hidden || typeof WebAssembly !== "object") return;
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
      if (recording) args.push("--record=" + REPLAY);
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

  // ---- the replay (?record): the session the program writes into the page's
  // in-memory files as it goes (--record), to download as a replay file for
  // the native game (miraboo --headless --replay=FILE)
  var REPLAY = "session.txt", recording = params.has("record") && !testing;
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
  // lines to the in-memory file beside miraboo.dat; the browser's storage
  // keeps the record of earlier visits followed by this visit's lines, stored
  // again when the program stores its settings (a game starts), when a game
  // ends and when the page is hidden; a button downloads it.
  var RECORD = "miraboo-record.csv", recordEarlier = new Uint8Array(0), recordKept = -1;
  var recordRead = settingsRead.then(function () {
    return new Promise(function (resolve) {
      if (!db) { resolve(); return; }
      try {
        var get = db.transaction("files", "readonly").objectStore("files").get(RECORD);
        get.onsuccess = function () {
          var v = get.result;
          if (v instanceof ArrayBuffer) v = new Uint8Array(v);
          if (v instanceof Uint8Array) recordEarlier = v;
          resolve();
        };
        get.onerror = function () { resolve(); };
      } catch (err) { resolve(); }
    });
  });
  // The earlier visits' record, then this visit's lines (its header dropped
  // when the earlier record has one).
  function wholeRecord() {
    var visit;
    try { visit = FS.readFile(RECORD); } catch (err) { return recordEarlier; }
    if (recordEarlier.length && /^time,/.test(String.fromCharCode.apply(null, visit.subarray(0, 5)))) {
      var eol = visit.indexOf(10);
      visit = eol < 0 ? visit.subarray(visit.length) : visit.subarray(eol + 1);
    }
    var all = new Uint8Array(recordEarlier.length + visit.length);
    all.set(recordEarlier);
    all.set(visit, recordEarlier.length);
    return all;
  }
  function keepRecord() {
    recordRead.then(function () {
      if (!db) return;
      var bytes = wholeRecord();
      if (bytes.length === recordKept) return;
      try {
        db.transaction("files", "readwrite").objectStore("files").put(bytes, RECORD);
        recordKept = bytes.length;
      } catch (err) { /* storage gone: the record lives on in memory */ }
    });
  }
  ready.then(function () {
    var rename = FS.rename, write = FS.write;
    FS.rename = function (from, to) {
      var result = rename.apply(this, arguments);
      if (/(^|\/)miraboo\.dat$/.test(to)) keepRecord();
      return result;
    };
    // A game's end line: "time,player,game,end,...".
    FS.write = function (stream, buffer, offset, length) {
      var written = write.apply(this, arguments);
      if (stream && /(^|\/)miraboo-record\.csv$/.test(stream.path || "")) {
        var text = String.fromCharCode.apply(null, buffer.subarray(offset, offset + Math.min(length, 4096)));
        if (/^[^,]*,("([^"]|"")*"|[^,]*),[^,]*,end,/m.test(text)) keepRecord();
      }
      return written;
    };
  });
  window.addEventListener("pagehide", keepRecord);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") keepRecord();
  });
  function downloadRecord() {
    recordRead.then(function () {
      var url = URL.createObjectURL(new Blob([wholeRecord()], { type: "text/csv" }));
      var link = document.createElement("a");
      link.href = url;
      link.download = RECORD;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    });
  }
  document.querySelectorAll(".practice-record").forEach(function (button) {
    // A key or tap on the start screen starts the game; not on this button.
    ["pointerdown", "keydown"].forEach(function (type) {
      button.addEventListener(type, function (e) { e.stopPropagation(); });
    });
    button.addEventListener("click", function () { downloadRecord(); button.blur(); });
  });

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
