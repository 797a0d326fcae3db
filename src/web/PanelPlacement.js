// Where the record panel stands: below or beside the window, whichever way leaves it the
// more room, the two centred together; where neither way holds it, it is not shown.

Object.assign(WebPage, {
  windowPosition(shown) {
    const aside = document.getElementById("beside-window");
    const gap = 12;
    const room = [innerWidth - shown[0] - gap, innerHeight - shown[1] - gap];
    const needed = [aside.offsetWidth, aside.offsetHeight];
    // 0: beside, 1: below; the roomier way first.
    const ways = room[1] / needed[1] >= room[0] / needed[0] ? [1, 0] : [0, 1];
    const way = ways.find((axis) => room[axis] >= needed[axis]);
    aside.classList.toggle("placed", way !== undefined);
    const at = (axis, size) => Math.max(0, Math.floor(((axis ? innerHeight : innerWidth) - size) / 2));
    if (way === undefined) {
      return [at(0, shown[0]), at(1, shown[1])];
    }
    const across = 1 - way;
    const start = at(way, shown[way] + gap + needed[way]);
    const windowAt = [0, 0];
    const asideAt = [0, 0];
    windowAt[way] = start;
    asideAt[way] = start + Math.ceil(shown[way]) + gap;
    windowAt[across] = at(across, shown[across]);
    asideAt[across] = at(across, needed[across]);
    aside.style.left = asideAt[0] + "px";
    aside.style.top = asideAt[1] + "px";
    return windowAt;
  },
});

// The panel's own size changes as its face loads and as the record fills it.
new ResizeObserver(() => WebPage.placeWindow()).observe(document.getElementById("beside-window"));
