// Where the record panel stands: below or beside the window, whichever way leaves it the
// more room, the two centred together. On a screen that holds it neither way at its full
// width (a small phone on its side), a narrower panel stands beside the window; where not
// even that fits, the panel is not shown.

Object.assign(WebPage, {
  panelGap: 12, // px

  windowPosition(shown) {
    const aside = document.getElementById("beside-window");
    aside.classList.remove("narrow");
    let way = this.panelWay(shown, aside);
    if (way === undefined) {
      aside.classList.add("narrow");
      way = this.panelWay(shown, aside);
    }
    aside.classList.toggle("placed", way !== undefined);
    const at = (axis, size) => Math.max(0, Math.floor(((axis ? innerHeight : innerWidth) - size) / 2));
    if (way === undefined) {
      aside.classList.remove("narrow");
      return [at(0, shown[0]), at(1, shown[1])];
    }
    const needed = [aside.offsetWidth, aside.offsetHeight];
    const across = 1 - way;
    const start = at(way, shown[way] + this.panelGap + needed[way]);
    const windowAt = [0, 0];
    const asideAt = [0, 0];
    windowAt[way] = start;
    asideAt[way] = start + Math.ceil(shown[way]) + this.panelGap;
    windowAt[across] = at(across, shown[across]);
    asideAt[across] = at(across, needed[across]);
    aside.style.left = asideAt[0] + "px";
    aside.style.top = asideAt[1] + "px";
    return windowAt;
  },

  // 0 for beside the window, 1 for below, the roomier way first; undefined where the panel
  // at its present size fits neither way.
  panelWay(shown, aside) {
    const room = [innerWidth - shown[0] - this.panelGap, innerHeight - shown[1] - this.panelGap];
    const needed = [aside.offsetWidth, aside.offsetHeight];
    const ways = room[1] / needed[1] >= room[0] / needed[0] ? [1, 0] : [0, 1];
    return ways.find((axis) => room[axis] >= needed[axis]);
  },
});

// The panel's own size changes as its face loads and as the record fills it.
new ResizeObserver(() => WebPage.placeWindow()).observe(document.getElementById("beside-window"));
