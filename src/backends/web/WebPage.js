// The page's side of the browser backend (WebBackend.cpp): the canvas, the window's
// place on the screen, the timers' wake-ups and the queue of events that the game's
// message loop takes from. Its text, menus and boxes are in WebText.js, WebMenus.js and
// WebBoxes.js.
// Nothing here calls into the game: every event waits in the queue until the loop asks.

var WebPage = {
  // Event kinds, as WebBackend.cpp numbers them.
  pressed: 1,
  released: 2,
  menuChosen: 3,
  woken: 4,
  boxClosed: 5,
  keyPressed: 6,
  rescaled: 7,

  scriptPath: new URL(document.currentScript.src).pathname,
  queue: [],
  wake: null,
  clock: null,
  wakeUpAsked: false,
  wakeUpWaiting: false,
  boxes: [],
  nextBox: 1,
  menuEntries: [null],
  openDropDown: null,
  focusBeforeMenu: null,
  running: true,
  firstFrameAt: null,
  filesToFetch: [],
  faceLoaded: null,
  iconPng: null,

  // Loading starts once the first frame (a picture) is shown, so that on a slow network
  // the face does not share the line with the game's own download; the first event
  // (which may draw text) waits for it.
  loadFace() {
    if (!this.faceLoaded) {
      this.faceLoaded = document.fonts
        .load('bold 16px "@JAPANESE_FACE@"', "あア")
        .catch((error) => console.warn("the Japanese face did not load", error));
    }
    return this.faceLoaded;
  },

  enqueue(event) {
    if (!this.running) {
      return;
    }
    this.queue.push(event);
    if (this.wake) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  },

  takeEvent() {
    const event = this.queue.shift();
    if (event && event[0] === this.woken) {
      this.wakeUpWaiting = false;
    }
    return event;
  },

  eventQueued() {
    return this.queue.length ? Promise.resolve() : new Promise((wake) => (this.wake = wake));
  },

  // The game's files live in the file system under the page's own folder, so the paths
  // it names in its errors are the ones the browser asked the server for.
  enterPageFolder() {
    const folder = location.pathname.replace(/[^/]*$/, "");
    FS.mkdirTree(folder);
    FS.chdir(folder);
  },

  // The files are named at start-up and fetched once the first frame is shown (ready()),
  // so that the first frame waits for no request. `timedOut` is the system's error for a
  // server that did not answer.
  fetchFiles(lines, timedOut) {
    this.filesToFetch = lines.split("\n").filter((path) => path);
    this.timedOut = timedOut;
  },

  // How long the server has to answer for a file, body and all, before the game goes on
  // without it: long enough for a slow line, short enough that a player waits it out.
  answerLimit: 10000, // ms

  fetchNamedFiles() {
    const folder = FS.cwd().replace(/\/?$/, "/");
    return Promise.all(
      this.filesToFetch.map(async (path) => {
        const full = folder + path;
        try {
          const answered = AbortSignal.timeout(this.answerLimit);
          const response = await fetch(path, { cache: "no-cache", signal: answered });
          if (!this.isTheFile(response)) {
            return;
          }
          const bytes = new Uint8Array(await response.arrayBuffer());
          FS.mkdirTree(full.replace(/\/[^/]*$/, ""));
          FS.writeFile(full, bytes);
        } catch (error) {
          console.warn("could not fetch " + path, error);
          if (error.name === "TimeoutError") {
            this.unanswered(full);
          }
        }
      }),
    );
  },

  // A file the server did not answer for: it is there, and opening it fails as a file on
  // a network share does when its server does not answer.
  unanswered(full) {
    if (!this.unansweredDevice) {
      this.unansweredDevice = FS.makedev(64, 0);
      FS.registerDevice(this.unansweredDevice, {
        open: () => {
          throw new FS.ErrnoError(this.timedOut);
        },
      });
    }
    FS.mkdirTree(full.replace(/\/[^/]*$/, ""));
    FS.mkdev(full, 0o444, this.unansweredDevice);
  },

  // What a server sends for a path it has no file under: an error status, or a page of
  // its own, such as the listing of a folder of that name it redirected to. The game
  // then finds no file there, as on a disk.
  isTheFile(response) {
    const type = response.headers.get("Content-Type") || "";
    const toFolder = response.redirected && new URL(response.url).pathname.endsWith("/");
    return response.ok && !toFolder && !/^text\/html\b/i.test(type);
  },

  ready() {
    return Promise.all([this.fetchNamedFiles(), this.loadFace()]);
  },

  openWindow(caption, width, height, iconPng, colour, fieldName) {
    document.title = caption;
    this.iconPng = iconPng;
    document
      .getElementById("window")
      .style.setProperty("--form-colour", `#${colour.toString(16).padStart(6, "0")}`);
    const canvas = document.getElementById("client");
    this.sceneSize = [width, height];
    canvas.width = width;
    canvas.height = height;
    canvas.setAttribute("aria-label", fieldName);
    this.canvas = canvas;
    this.context = canvas.getContext("2d");
    this.listenToPointer(canvas);
    this.listenToKeys(canvas);
    const place = () => this.placeWindow();
    place();
    addEventListener("resize", place);
    this.onPixelRatioChange(place);
    this.touchScreen.addEventListener("change", place);
    // The menu bar's own size changes as its face loads.
    new ResizeObserver(place).observe(document.getElementById("window"));
    document.addEventListener("keydown", (event) => this.menuKeyPressed(event));
    document.addEventListener("pointerdown", (event) => {
      if (!event.target.closest("#menu-bar")) {
        this.closeDropDown();
      }
    });
    document.addEventListener("contextmenu", (event) => event.preventDefault());
  },

  // Set once the first frame is shown, which waits for no blob of its own.
  showIcon() {
    if (this.iconPng.length) {
      const link = document.createElement("link");
      link.rel = "icon";
      link.href = URL.createObjectURL(new Blob([this.iconPng], { type: "image/png" }));
      document.head.appendChild(link);
    }
  },

  // The window scaled to the largest size the viewport holds: a whole multiple where one
  // fits, else whatever smaller size fits; placed where windowPosition says. With a mouse
  // the menu bar and client area scale as one; on a touch screen the client area alone
  // does, below a menu bar that stands apart at its own size. The canvas holds the
  // screen's own pixels, one to one, so the scale is the nearest below that makes the
  // scene a whole number of device pixels, unless that is less than one.
  placeWindow() {
    const frame = document.getElementById("window");
    if (!this.canvas) {
      return;
    }
    const apart = this.touchScreen.matches;
    frame.classList.toggle("apart", apart);
    frame.style.transform = "";
    this.scaleCanvas(1);
    const width = frame.offsetWidth;
    const height = frame.offsetHeight;
    // What does not scale: on a touch screen, the menu bar and its distance to the scene.
    const [sceneWidth, sceneHeight] = this.sceneSize;
    const fixed = apart ? [width - sceneWidth, height - sceneHeight] : [0, 0];
    const fit = Math.min(
      (innerWidth - fixed[0]) / (width - fixed[0]),
      (innerHeight - fixed[1]) / (height - fixed[1]),
    );
    const fitted = fit >= 1 ? Math.floor(fit) : fit;
    // Below a device pixel to a scene pixel the canvas keeps the scene's own pixels, which
    // the browser shrinks smoothly, so that no line of them drops out.
    const shrunk = fitted * devicePixelRatio < 1;
    this.canvas.classList.toggle("shrunk", shrunk);
    this.showAtDeviceScale(shrunk ? 1 : this.deviceScaleFor(fitted));
    const scale = shrunk ? fitted : this.deviceScale / devicePixelRatio;
    if (apart) {
      this.scaleCanvas(scale);
    } else if (scale !== 1) {
      frame.style.transform = `scale(${scale})`;
    }
    const shown = apart
      ? [frame.offsetWidth, frame.offsetHeight]
      : [scale * width, scale * height];
    const [left, top] = this.windowPosition(shown);
    frame.style.left = left + "px";
    frame.style.top = top + "px";
  },

  // Device pixels to a scene pixel for the window shown `scale` times its size: in steps
  // that make the scene's width and height whole numbers of device pixels.
  deviceScaleFor(scale) {
    const step = this.sceneStep();
    return Math.floor(scale * devicePixelRatio * step + 1e-6) / step;
  },

  sceneStep() {
    const divisor = (a, b) => (b ? divisor(b, a % b) : a);
    return divisor(...this.sceneSize);
  },

  deviceScale: 1,

  // The canvas made that many device pixels to a scene pixel; the game is told, to draw
  // the whole frame anew at it.
  showAtDeviceScale(scale) {
    if (scale === this.deviceScale) {
      return;
    }
    this.deviceScale = scale;
    const [width, height] = this.sceneSize;
    this.canvas.width = Math.round(width * scale);
    this.canvas.height = Math.round(height * scale);
    this.enqueue([this.rescaled, 0, 0, 0]);
  },

  // Moving to a screen of another density changes the ratio without resizing the page.
  onPixelRatioChange(changed) {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener(
      "change",
      () => {
        changed();
        this.onPixelRatioChange(changed);
      },
      { once: true },
    );
  },

  // A pointer of the kind a finger is, anywhere on the device, makes it a touch screen.
  touchScreen: matchMedia("(any-pointer: coarse)"),

  scaleCanvas(scale) {
    const [width, height] = this.sceneSize;
    this.canvas.style.width = width * scale + "px";
    this.canvas.style.height = height * scale + "px";
  },

  // Where the window of this shown size stands: centred. A page with something of its own
  // to place beside the window replaces this, and calls placeWindow when that changes size.
  windowPosition(shown) {
    return [0, 1].map((axis) =>
      Math.max(0, Math.floor(((axis ? innerHeight : innerWidth) - shown[axis]) / 2)));
  },

  // Every press is reported with its time and its pointer, mouse, each finger and pen
  // alike, and each pointer's release with it; the game tells a double-click's second
  // press itself, as the browser's click count is its own. Events go in the queue as
  // [kind, a, b, time, pointer].
  listenToPointer(canvas) {
    const down = new Set();
    const where = (event) => {
      const box = canvas.getBoundingClientRect();
      return [
        Math.floor(((event.clientX - box.left) * this.sceneSize[0]) / box.width),
        Math.floor(((event.clientY - box.top) * this.sceneSize[1]) / box.height),
      ];
    };
    canvas.addEventListener("pointerdown", (event) => {
      if (event.button !== 0 || !this.takesInput()) {
        return;
      }
      down.add(event.pointerId);
      canvas.setPointerCapture(event.pointerId);
      if (event.pointerType !== "mouse") {
        event.preventDefault();
      }
      this.enqueue([this.pressed, ...where(event), event.timeStamp, event.pointerId]);
    });
    const release = (event, at) => {
      if (down.delete(event.pointerId)) {
        this.enqueue([this.released, ...at, 0, event.pointerId]);
      }
    };
    canvas.addEventListener("pointerup", (event) => release(event, where(event)));
    canvas.addEventListener("pointercancel", (event) => release(event, [-1, -1]));
    // A finger on the play field is the game's alone: the browser makes no click of it.
    // The browser also moves a touch onto an element near the finger that it takes to be
    // clickable; as one itself, the canvas keeps every touch on it, the menu bar standing
    // apart on a touch screen beyond a finger's reach.
    canvas.addEventListener("touchstart", (event) => event.preventDefault(), { passive: false });
    canvas.addEventListener("click", () => {});
  },

  // The field takes presses and keys while the game runs and no box is open.
  takesInput() {
    return this.running && this.boxes.length === 0;
  },

  // Space and Enter on the focused canvas are the game's, each with the browser's word on
  // whether it repeats a key held down: [kind, key (0 Space, 1 Enter), repeat]. A key
  // held with Ctrl, Alt or Meta is a shortcut, not the key itself.
  listenToKeys(canvas) {
    const codes = { " ": 0, Enter: 1 };
    canvas.addEventListener("keydown", (event) => {
      const code = codes[event.key];
      if (code === undefined || event.ctrlKey || event.altKey || event.metaKey) {
        return;
      }
      event.preventDefault();
      if (this.takesInput()) {
        this.enqueue([this.keyPressed, code, event.repeat ? 1 : 0, 0]);
      }
    });
  },

  // The line is read out from a status region beside the canvas, which the browser
  // announces politely, whole, whenever its text changes.
  announce(text) {
    document.getElementById("field-text").textContent = text;
  },

  // A changed part of the canvas, in its own pixels.
  present(rgba, left, top, width, height) {
    this.context.putImageData(new ImageData(rgba, width, height), left, top);
    if (this.firstFrameAt === null) {
      this.firstFrameAt = performance.now();
      document.body.classList.add("shown");
      // Shown, the field can take the focus: the keyboard plays from the start.
      this.canvas.focus();
      this.showIcon();
      this.loadFace();
      document.dispatchEvent(new Event("firstframe"));
    }
  },

  // The game's timers are woken from a worker's clock: a hidden tab slows its page's own
  // timers down to one a second, a worker's not. `due` is on the page's clock, or
  // negative for no wake-up; at most one wake-up waits in the queue. The worker is told
  // the due time on the clock both share, time since the epoch, rather than how long to
  // wait: neither its own start-up nor the message's way then makes the wake-up late.
  // The wait is rounded up, as the browser cuts a timer's fraction of a millisecond off:
  // a wake-up before its time finds nothing due and costs another.
  wakeAt(due) {
    if (!this.running) {
      return;
    }
    if (!this.clock) {
      const source =
        "let pending = 0;" +
        "onmessage = (event) => { clearTimeout(pending);" +
        " if (event.data >= 0) pending = setTimeout(() => postMessage(0)," +
        " Math.ceil(event.data - performance.timeOrigin - performance.now())); };";
      this.clock = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      this.clock.onmessage = () => {
        this.wakeUpAsked = false;
        if (!this.wakeUpWaiting) {
          this.wakeUpWaiting = true;
          this.enqueue([this.woken, 0, 0, 0]);
        }
      };
    }
    this.wakeUpAsked = due >= 0;
    this.clock.postMessage(due < 0 ? -1 : performance.timeOrigin + due);
  },

  // The game has ended: its wake-ups and queue go, and the page offers to start again.
  ended() {
    this.running = false;
    if (this.clock) {
      this.clock.terminate();
      this.clock = null;
    }
    this.wakeUpAsked = false;
    this.queue = [];
    this.closeDropDown();
    document.body.classList.add("ended");
    document.getElementById("ended").hidden = false;
    document.getElementById("restart").addEventListener("click", () => location.reload());
  },
};

// The game's files are looked for under the page's folder.
Module.preRun = [() => WebPage.enterPageFolder()];
// The module failing to load or to start (its WebAssembly missing or refused, the program
// stopping on an error it did not catch) is told in place of the window (index.html).
Module.onAbort = (reason) => {
  WebPage.running = false;
  pageCannotStart("failed", reason);
};
