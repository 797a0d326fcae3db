// The page's side of RecordPanel.cpp: the best record in this browser with its date, and
// the last attempt's counted clicks in each countdown second, shown beside the game and
// kept in the browser's local storage. Nothing leaves the device.

var RecordPanel = {
  storageKey: "pokutara.record",
  seconds: 0,
  counting: [],  // the clicks of the attempt under way, per second
  stored: { best: null, last: null },
  cleared: null, // what the player cleared, until the next record makes it old

  open(seconds) {
    this.seconds = seconds;
    this.counting = new Array(seconds).fill(0);
    document.getElementById("clear-record").addEventListener("click", () => this.clear());
    document.getElementById("undo-clear").addEventListener("click", () => this.undoClear());
    // Read and shown as the game shows its first frame, which waits for no storage.
    document.addEventListener(
      "firstframe",
      () => {
        this.stored = this.read();
        this.show();
      },
      { once: true },
    );
  },

  clickCounted(second) {
    this.counting[second] += 1;
  },

  // The best stays the first attempt that reached it.
  recordShown(metres) {
    const stored = this.stored;
    stored.last = { metres, clicks: this.counting };
    if (!stored.best || metres > stored.best.metres) {
      stored.best = { metres, date: new Date().toISOString() };
    }
    this.counting = new Array(this.seconds).fill(0);
    this.cleared = null;
    this.write();
    this.show();
  },

  // Cleared at once, and offered back until the next record.
  clear() {
    this.cleared = this.stored;
    this.stored = { best: null, last: null };
    try {
      localStorage.removeItem(this.storageKey);
    } catch (error) {
      console.warn("the record could not be cleared", error);
    }
    this.show();
    document.getElementById("undo-clear").focus();
  },

  undoClear() {
    this.stored = this.cleared;
    this.cleared = null;
    this.write();
    this.show();
    document.getElementById("clear-record").focus();
  },

  // Storage may be refused (private modes, a full disk); the page then keeps the record
  // for this visit only. Whatever is stored is checked before it is shown.
  read() {
    try {
      const stored = JSON.parse(localStorage.getItem(this.storageKey)) || {};
      const best = stored.best || {};
      const last = stored.last || {};
      const bestHolds = Number.isInteger(best.metres) && !isNaN(Date.parse(best.date));
      const lastHolds =
        Number.isInteger(last.metres) &&
        Array.isArray(last.clicks) &&
        last.clicks.length === this.seconds &&
        last.clicks.every(Number.isInteger);
      return { best: bestHolds ? best : null, last: lastHolds ? last : null };
    } catch (error) {
      console.warn("the stored record could not be read", error);
    }
    return { best: null, last: null };
  },

  write() {
    try {
      localStorage.setItem(this.storageKey, JSON.stringify(this.stored));
    } catch (error) {
      console.warn("the record could not be stored", error);
    }
  },

  show() {
    const { best, last } = this.stored;
    document.getElementById("clear-record").hidden = !!this.cleared;
    document.getElementById("record-cleared").hidden = !this.cleared;
    document.getElementById("best-metres").textContent = best ? best.metres + " メートル" : "－";
    document.getElementById("best-date").textContent = best
      ? new Date(best.date).toLocaleDateString("ja-JP")
      : "";
    const clicks = last ? last.clicks : new Array(this.seconds).fill(0);
    const most = Math.max(...clicks);
    const busiest = most > 0 ? clicks.indexOf(most) : -1;
    const chart = document.getElementById("rhythm");
    chart.replaceChildren(
      ...clicks.map((count, second) => {
        const column = document.createElement("li");
        column.style.height = most > 0 ? (100 * count) / most + "%" : "0";
        column.classList.toggle("busiest", second === busiest);
        column.title = `${second + 1}秒目: ${count}回`;
        const label = document.createElement("span");
        label.textContent = count;
        column.append(label);
        return column;
      }),
    );
    document.getElementById("best-second").textContent =
      busiest >= 0 ? `いちばん速い秒: ${busiest + 1}秒目 ${most}回` : "";
  },
};
