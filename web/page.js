// The page around the game: it checks that the browser can run it, sizes the
// canvas, loads the program (tessellon.js, .wasm, .data) with a progress bar,
// keeps the records in IndexedDB, hands the browser's own keys back to the
// browser, and offers window.tessellon to scripts (web/README.md).
"use strict";

(function () {
  const RECORDS = "/records"; // platform/web/WebPaths.h
  const LOCK = "tessellon-records";
  const FRAME_WIDTH = 768;
  const FRAME_HEIGHT = 1280;
  const query = new URLSearchParams(location.search);
  const mode = query.has("replay") ? "replay" : query.has("driven") ? "driven" : "play";

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const fill = loading.querySelector(".fill");
  const notice = document.getElementById("notice");
  const error = document.getElementById("error");
  const ended = document.getElementById("ended");
  const message = document.getElementById("message");

  let resolveReady;
  let rejectReady;
  const ready = new Promise((resolve, reject) => {
    resolveReady = resolve;
    rejectReady = reject;
  });
  ready.catch(() => {});
  let started = false;

  function showError(text) {
    error.textContent = text;
    error.hidden = false;
    loading.hidden = true;
    if (!started) {
      rejectReady(new Error(text));
    }
  }

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  // --- What the browser must have ------------------------------------------

  function missingFeature() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return "This browser cannot run Tessellon: it has no WebAssembly.\n" +
             "Try a current version of Firefox, Chromium, Chrome, Edge or Safari.";
    }
    const probe = document.createElement("canvas");
    if (!probe.getContext("webgl") && !probe.getContext("experimental-webgl")) {
      return "This browser cannot draw Tessellon: WebGL is off or missing.\n" +
             "Turn on hardware acceleration (or WebGL) in its settings, or try another browser.";
    }
    return "";
  }

  // --- The canvas: the frame's shape, as large as fits, in whole pixels ----

  // The game draws its @2x pictures where a design pixel covers 1.5 device
  // pixels or more (engine/core/TextureCache.h); the page loads that size.
  const DOUBLE_SIZE_SCALE = 1.5;
  let pictures = "1x";

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const width = document.documentElement.clientWidth || window.innerWidth;
    const height = document.documentElement.clientHeight || window.innerHeight;
    const pixelsHigh = Math.max(1, Math.floor(Math.min(height, width * FRAME_HEIGHT / FRAME_WIDTH) * ratio));
    const pixelsWide = Math.max(1, Math.round(pixelsHigh * FRAME_WIDTH / FRAME_HEIGHT));
    // A quarter pixel over, so the canvas's size in pixels (the CSS size
    // times the ratio, rounded down) is exactly these.
    canvas.style.width = (pixelsWide + 0.25) / ratio + "px";
    canvas.style.height = (pixelsHigh + 0.25) / ratio + "px";
    // On whole device pixels, so nothing is resampled.
    canvas.style.left = Math.floor((width * ratio - pixelsWide) / 2) / ratio + "px";
    canvas.style.top = Math.floor((height * ratio - pixelsHigh) / 2) / ratio + "px";
    return pixelsHigh / FRAME_HEIGHT;
  }

  // Registered before the program's own listener (SDL's), so SDL reads the
  // new size when it hears the same event.
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  // The size of the first screen decides; a window that later grows or
  // shrinks across the line keeps these pictures, scaled.
  pictures = layout() >= DOUBLE_SIZE_SCALE && mode !== "replay" ? "2x" : "1x";

  // --- The records: one tab owns the store ---------------------------------

  let storeKept = false; // this tab writes its records back to IndexedDB
  let syncing = false;
  let syncAgain = false;
  let syncWaiters = [];

  // True when this tab may keep records: it holds the lock for as long as it
  // lives. A tab that finds the lock held waits in its queue, and calls
  // `takeOver` once the owner has gone (closed, reloaded, navigated away).
  // Without Web Locks, a BroadcastChannel asks whether another tab already
  // owns the store (and nobody takes over); without either, the tab owns it.
  function claimStore(takeOver) {
    const holdForLife = () => new Promise(() => {});
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve) => {
        navigator.locks.request(LOCK, {ifAvailable: true}, (lock) => {
          resolve(lock !== null);
          if (lock) {
            return holdForLife();
          }
          navigator.locks.request(LOCK, () => {
            takeOver();
            return holdForLife();
          }).catch((e) => console.warn("W/page: cannot wait for the records: " + e));
          return undefined;
        }).catch(() => resolve(true));
      });
    }
    if (typeof BroadcastChannel === "function") {
      return new Promise((resolve) => {
        const channel = new BroadcastChannel(LOCK);
        let owned = true;
        channel.onmessage = (event) => {
          if (event.data === "owned") {
            owned = false;
          }
        };
        channel.postMessage("who");
        setTimeout(() => {
          if (owned) {
            channel.onmessage = (event) => {
              if (event.data === "who") {
                channel.postMessage("owned");
              }
            };
          } else {
            channel.close();
          }
          resolve(owned);
        }, 200);
      });
    }
    return Promise.resolve(true);
  }

  function settleSync() {
    const waiters = syncWaiters;
    syncWaiters = [];
    waiters.forEach((resolve) => resolve());
  }

  // The folder's files to IndexedDB in one transaction: the store there holds
  // the records before or after a write, never a part of one.
  function syncRecords() {
    if (!storeKept) {
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      if (err) {
        console.warn("W/page: records not saved in the browser: " + err);
      }
      syncing = false;
      if (syncAgain) {
        syncAgain = false;
        syncRecords();
      } else {
        settleSync();
      }
    });
  }

  function synced() {
    return syncing ? new Promise((resolve) => syncWaiters.push(resolve)) : Promise.resolve();
  }

  // Settles once the records are first loaded: true when the browser
  // refused the store.
  let resolveRecordsLoaded;
  const recordsLoaded = new Promise((resolve) => {
    resolveRecordsLoaded = resolve;
  });

  function loadRecords() {
    Module.addRunDependency("records");
    const FS = Module.FS;
    FS.mkdir(RECORDS);
    if (mode === "replay") {
      // A replay plays from its own records, in a folder of its own.
      Module.removeRunDependency("records");
      return;
    }
    claimStore(takeOverStore).then((owned) => {
      try {
        FS.mount(FS.filesystems.IDBFS, {}, RECORDS);
      } catch (e) {
        console.warn("W/page: no IndexedDB store: " + e);
      }
      FS.syncfs(true, (err) => {
        if (err) {
          showNotice("Records will not be kept: this browser does not let the page store " +
                     "them (private browsing, or storage turned off).");
          console.warn("W/page: IndexedDB refused: " + err);
        } else if (!owned) {
          showNotice("Tessellon is already open in another tab: the records are kept there. " +
                     "Records made in this tab will not be kept while that tab is open.");
        }
        storeKept = !err && owned;
        resolveRecordsLoaded(Boolean(err));
        Module.removeRunDependency("records");
      });
    });
  }

  // The tab that owned the store has gone and this one holds the lock now.
  // What this tab wrote meanwhile was never kept, and the owner may have
  // written since this tab loaded: the records are read afresh from
  // IndexedDB, and the game forgets what it had read, before this tab
  // writes anything back.
  function takeOverStore() {
    recordsLoaded.then((refused) => {
      if (refused) {
        return;
      }
      Module.FS.syncfs(true, (err) => {
        if (err) {
          console.warn("W/page: the records could not be read again; still not kept here: " + err);
          return;
        }
        if (Module._tessellon_web_records_reloaded) {
          Module._tessellon_web_records_reloaded();
        }
        storeKept = true;
        notice.hidden = true;
        notice.textContent = "";
        console.log("I/page: the other tab has closed; this tab keeps the records now");
      });
    });
  }

  // --- Keys: the browser's own stay the browser's --------------------------

  function browserKey(event) {
    if (["Control", "Shift", "Alt", "Meta", "AltGraph"].includes(event.key)) {
      return false;
    }
    if (/^F\d+$/.test(event.key) || event.metaKey || event.altKey) {
      return true; // F5, F11, F12, Alt+Left ...
    }
    // Ctrl+R, Ctrl+W, Ctrl+T, Ctrl+L, Ctrl+Q, Ctrl+Tab, Ctrl+plus ...; Ctrl+Z
    // is the game's undo.
    return event.ctrlKey && event.code !== "KeyZ";
  }

  function filterKey(event) {
    // Ahead of the program's listeners: a key stopped here never reaches
    // the game, and keeps what the browser does with it.
    if (!message.open && ended.hidden && !browserKey(event)) {
      return;
    }
    event.stopImmediatePropagation();
  }
  window.addEventListener("keydown", filterKey, true);
  window.addEventListener("keyup", filterKey, true);
  window.addEventListener("keypress", filterKey, true);

  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  document.addEventListener("gesturestart", (event) => event.preventDefault());
  document.addEventListener("dblclick", (event) => event.preventDefault());

  // --- Sound: browsers open it at the first touch or key -------------------

  let audioWasRunning = false;
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function resumeAudio() {
    const context = audioContext();
    if (context && context.state === "suspended" && document.visibilityState === "visible") {
      context.resume();
    }
  }
  ["pointerdown", "pointerup", "touchend", "keydown"].forEach((name) =>
    document.addEventListener(name, resumeAudio, true));

  // --- The loop sleeps while the picture stands still ----------------------

  // The program stops asking for animation frames once its picture has stood
  // still (a timer wakes it for the steps that fall due); whatever the player
  // does brings them back at once, before the program hears of it.
  function wake() {
    if (started && Module._tessellon_web_wake) {
      Module._tessellon_web_wake();
    }
  }
  ["pointerdown", "pointermove", "pointerup", "pointercancel", "mousedown", "mousemove",
   "mouseup", "touchstart", "touchmove", "touchend", "touchcancel", "wheel", "keydown",
   "keyup", "resize", "focus"].forEach((name) =>
    window.addEventListener(name, wake, {capture: true, passive: true}));

  // --- A hidden page is the game's background ------------------------------

  document.addEventListener("visibilitychange", () => {
    const hidden = document.visibilityState === "hidden";
    if (started && Module._tessellon_web_page_hidden) {
      Module._tessellon_web_page_hidden(hidden ? 1 : 0);
    }
    const context = audioContext();
    if (context && hidden) {
      audioWasRunning = context.state === "running";
      context.suspend();
    } else if (context && audioWasRunning) {
      context.resume();
    }
    if (hidden) {
      syncRecords();
    }
  });
  window.addEventListener("pagehide", syncRecords);

  // --- The offline copy ----------------------------------------------------

  // Once the menu shows: the files are loaded by then and in the browser's
  // HTTP cache, where the worker takes them from rather than fetching them
  // again (web/sw.js), and its install does not compete with the loading.
  // The worker is registered under the name of the build the server has now
  // (build.txt), so a page that its kept copy opened after a rebuild
  // registers a new worker: it installs beside the old one, takes over and
  // removes the old build's cache, and the next visit opens the new build.
  // (Registering the same name again never looks for a change, and the
  // browser's own look, update(), can stall for as long as the old worker
  // runs.) Offline, the kept copy goes on as it is.
  function keepOffline() {
    if (!("serviceWorker" in navigator) || mode === "replay") {
      return;
    }
    const kept = navigator.serviceWorker.controller !== null;
    fetch("build.txt", {cache: "no-store"})
      .then((response) => response.ok ? response.text() : Promise.reject(new Error(
          `build.txt: ${response.status} ${response.statusText}`)))
      .then((text) => {
        const build = text.trim().split(/\s+/).pop();
        return navigator.serviceWorker.register(
          `sw.js?pictures=${pictures}&build=${encodeURIComponent(build)}`);
      })
      .catch((e) => {
        if (!kept) {
          console.warn("W/page: no offline copy: " + e);
        }
      });
  }

  // --- What the program asks of the page -----------------------------------

  const page = {
    menuShown() {
      loading.hidden = true;
      started = true;
      resolveReady();
      // Whatever the start wrote (a damaged store set aside) goes out too.
      syncRecords();
      keepOffline();
    },
    recordsWritten: syncRecords,
    failed() {
      showError("Tessellon could not start: see the browser's console for why.");
    },
    ended() {
      ended.hidden = false;
      syncRecords();
    },
    showMessage(title, text) {
      message.querySelector("h2").textContent = title;
      message.querySelector("pre").textContent = text;
      if (!message.open) {
        message.showModal();
      }
    },
    assetProblem(line) {
      error.textContent = "A file of the game is missing or damaged:\n" + line +
                          "\nThe game goes on without it; reloading the page may bring it back.";
      error.hidden = false;
    },
  };

  document.getElementById("again").addEventListener("click", () => location.reload());

  // --- window.tessellon -----------------------------------------------------

  function call(name, text) {
    return Module.ccall(name, "string", ["string"], [text]);
  }

  window.tessellon = {
    ready,
    mode,
    // One headless-driver line; its JSON lines (or "") back, or an Error
    // with the driver's message. Holds the real-time loop from the first call.
    drive(line) {
      if (!started || mode === "replay") {
        throw new Error("the game is not running in this page");
      }
      const answer = call("tessellon_web_drive", String(line));
      if (answer[0] !== "0") {
        throw new Error(answer.slice(1));
      }
      return answer.slice(1);
    },
    release() {
      if (started) {
        Module._tessellon_web_release();
      }
    },
    // A replay file's text, played as `tessellon --replay FILE --headless
    // --out OUT` plays it: {status, messages, out}. Only in a page opened
    // with ?replay, where no game runs beside it.
    replay(text) {
      if (mode !== "replay" || !started) {
        throw new Error("replays play in a page opened with ?replay, once it is ready");
      }
      return JSON.parse(call("tessellon_web_replay", String(text)));
    },
    // Resolves once every record written so far is in IndexedDB.
    synced,
    // Whether this tab's records are kept (false: another tab owns them, or
    // the browser refused the store).
    get recordsKept() {
      return storeKept;
    },
    // A file of the program's own file system (a driver's screenshot).
    file(path) {
      return Module.FS.readFile(path);
    },
  };

  // --- Loading the program --------------------------------------------------

  function progress(text) {
    // "Downloading data... (loaded/total)" from the asset loader.
    const numbers = /\((\d+)\/(\d+)\)/.exec(text || "");
    if (numbers && Number(numbers[2]) > 0) {
      const share = Math.round(100 * Number(numbers[1]) / Number(numbers[2]));
      fill.style.width = share + "%";
      loading.setAttribute("aria-valuenow", String(share));
    }
  }

  const problem = missingFeature();
  if (problem) {
    showError(problem);
    return;
  }

  window.addEventListener("error", (event) => {
    if (!started) {
      showError("Tessellon could not load: " + (event.message || "a file did not arrive") +
                "\nCheck the connection and reload the page.");
    }
  });

  var Module = {
    canvas,
    tessellonMode: mode,
    tessellonPage: page,
    preRun: [loadRecords],
    setStatus: progress,
    onAbort(what) {
      showError("Tessellon stopped: " + what);
    },
    onRuntimeInitialized() {
      if (mode === "replay") {
        loading.hidden = true;
        started = true;
        resolveReady();
      }
    },
  };
  window.Module = Module;

  // The pictures' pack first: it must be there before the program starts.
  for (const name of [`tessellon-${pictures}.js`, "tessellon.js"]) {
    const script = document.createElement("script");
    script.src = name;
    script.async = false;
    script.onerror = () => showError(`Tessellon could not load its program (${name}).\n` +
                                     "Check the connection and reload the page.");
    document.body.appendChild(script);
  }
})();
