// The browser backend's text: the faces the game names, measured and rasterised on a
// canvas of its own for WebBackend.cpp to place.

Object.assign(WebPage, {
  // The face the game asked for, falling back to the page's Japanese one.
  fontOf(family, pixelHeight, bold) {
    const name = family.replace(/["\\]/g, "");
    return `${bold ? "bold " : ""}${pixelHeight}px "${name}", "@JAPANESE_FACE@"`;
  },

  textWidth(text, family, pixelHeight, bold) {
    if (!this.textCanvas) {
      this.textCanvas = document.createElement("canvas");
    }
    const context = this.textCanvas.getContext("2d", { willReadFrequently: true });
    context.font = this.fontOf(family, pixelHeight, bold);
    return context.measureText(text).width;
  },

  rasteriseText(text, family, pixelHeight, bold, colour, left, baseline, width, height) {
    if (!this.textCanvas) {
      this.textCanvas = document.createElement("canvas");
    }
    const canvas = this.textCanvas;
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.font = this.fontOf(family, pixelHeight, bold);
    context.fillStyle = "#" + colour.toString(16).padStart(6, "0");
    context.textBaseline = "alphabetic";
    context.fillText(text, left, baseline);
    return context.getImageData(0, 0, width, height).data;
  },

  // A line in the canvas's own pixels, over the frame scaled onto it.
  drawLine(text, family, pixelHeight, bold, colour, left, baseline, clip) {
    const context = this.context;
    context.save();
    context.beginPath();
    context.rect(...clip);
    context.clip();
    context.font = this.fontOf(family, pixelHeight, bold);
    context.fillStyle = "#" + colour.toString(16).padStart(6, "0");
    context.textBaseline = "alphabetic";
    context.fillText(text, left, baseline);
    context.restore();
  },
});
