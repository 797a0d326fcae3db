#include "backends/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "seam/DeviceText.h"

namespace ui::web {

namespace {

// Kinds of queued events, as WebPage.js numbers them.
enum EventKind : std::int32_t {
    pressed = 1,
    released = 2,
    menuChosen = 3,
    woken = 4,
    boxClosed = 5,
    keyPressed = 6,
    rescaled = 7
};

// A key's `a`, as WebPage.js numbers the keys.
enum KeyCode : std::int32_t { spaceKey = 0, enterKey = 1 };

static_assert(offsetof(WebBackend::Event, pointer) == 12 && offsetof(WebBackend::Event, at) == 16,
              "WebPage.js writes the pointer and the time there");

// Each bridge below is one call into WebPage.js, which holds the page's side of it.

EM_JS(void, pageOpenWindow,
      (const char* caption, int width, int height, const std::uint8_t* icon, int iconSize,
       std::uint32_t colour, const char* fieldName),
      {
          WebPage.openWindow(UTF8ToString(caption), width, height,
                             HEAPU8.slice(icon, icon + iconSize), colour, UTF8ToString(fieldName));
      });

EM_JS(int, pageAddMenuEntry, (int parent, int command, const char* caption),
      { return WebPage.addMenuEntry(parent, command, UTF8ToString(caption)); });

// The canvas copies the pixels straight out of the module's memory: no copy of its own.
EM_JS(void, pagePresent, (const std::uint32_t* rgba, int left, int top, int width, int height), {
    WebPage.present(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), left, top,
                    width, height);
});

// Device pixels to a scene pixel, as the page shows the canvas now.
EM_JS(double, pageDeviceScale, (), { return WebPage.deviceScale; });

// A line placed in device pixels, drawn over the scaled frame on the canvas.
EM_JS(void, pageDrawLine,
      (const char* text, const char* family, int pixelHeight, int bold, int colour, double left,
       int baseline, int clipLeft, int clipTop, int clipWidth, int clipHeight),
      {
          WebPage.drawLine(UTF8ToString(text), UTF8ToString(family), pixelHeight, bold, colour,
                           left, baseline, [ clipLeft, clipTop, clipWidth, clipHeight ]);
      });

// A negative time asks for no wake-up.
EM_JS(void, pageWakeAt, (double due), { WebPage.wakeAt(due); });

EM_JS(double, pageTextWidth, (const char* text, const char* family, int pixelHeight, int bold),
      { return WebPage.textWidth(UTF8ToString(text), UTF8ToString(family), pixelHeight, bold); });

EM_JS(void, pageRasteriseText,
      (const char* text, const char* family, int pixelHeight, int bold, int colour, double left,
       int baseline, int width, int height, std::uint8_t* rgba),
      {
          const pixels =
              WebPage.rasteriseText(UTF8ToString(text), UTF8ToString(family), pixelHeight, bold,
                                    colour, left, baseline, width, height);
          HEAPU8.set(pixels, rgba);
      });

EM_JS(int, pageOpenBox,
      (int error, const char* caption, const char* text, const char* button, const char* copied), {
          return WebPage.openBox(error, UTF8ToString(caption), UTF8ToString(text),
                                 UTF8ToString(button), UTF8ToString(copied));
      });

EM_JS(void, pageAnnounce, (const char* text), { WebPage.announce(UTF8ToString(text)); });

// One path a line.
EM_JS(void, pageFetchFiles, (const char* paths, int timedOut),
      { WebPage.fetchFiles(UTF8ToString(paths), timedOut); });

EM_ASYNC_JS(void, pageAwaitReady, (), { await WebPage.ready(); });

EM_JS(int, pageTakeEvent, (WebBackend::Event * event), {
    const next = WebPage.takeEvent();
    if (!next) {
        return 0;
    }
    HEAP32.set(next.slice(0, 3), event >> 2);
    HEAP32[(event >> 2) + 3] = next[4] || 0;
    HEAPF64[(event >> 3) + 2] = next[3] || 0;
    return 1;
});

EM_ASYNC_JS(void, pageAwaitEvent, (), { await WebPage.eventQueued(); });

EM_JS(void, pageEnded, (), { WebPage.ended(); });

// Writes as much of the path as fits and returns its whole length in bytes.
EM_JS(int, pageScriptPath, (char* path, int size), {
    stringToUTF8(WebPage.scriptPath, path, size);
    return lengthBytesUTF8(WebPage.scriptPath);
});

void addMenu(int parent, const std::vector<MenuEntry>& entries) {
    for (const auto& entry : entries) {
        const int added = pageAddMenuEntry(parent, entry.command, entry.caption.c_str());
        addMenu(added, entry.children);
    }
}

// 0x00RRGGBB as the canvas's bytes R, G, B, A in memory, opaque.
std::uint32_t asCanvasPixel(std::uint32_t pixel) {
    return 0xFF000000 | (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
}

std::uint8_t blend(std::uint32_t under, std::uint8_t over, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

void WebBackend::fetchFiles(const std::vector<std::string>& paths) {
    std::string joined;
    for (const auto& path : paths) {
        joined += path + "\n";
    }
    pageFetchFiles(joined.c_str(), ETIMEDOUT);
}

void WebBackend::openWindow(const WindowDescription& window) {
    client_ = {0, 0, window.clientWidth, window.clientHeight};
    pageOpenWindow(window.caption.c_str(), window.clientWidth, window.clientHeight,
                   window.iconPng.data(), static_cast<int>(window.iconPng.size()), window.colour,
                   window.fieldName.c_str());
    addMenu(0, window.menuBar);
    invalidate(client_);
}

void WebBackend::invalidate(Rect area) {
    dirty_ = dirty_.united(area.intersected(client_));
}

Moment WebBackend::now() const {
    return emscripten_get_now();
}

void WebBackend::wakeAt(std::optional<Moment> due) {
    pageWakeAt(due ? std::max(0.0, *due) : -1.0);
}

// The browser draws the text alone on a clear canvas; its coverage is then laid over
// the frame here, so the frame stays the one picture of the window.
double WebBackend::textWidth(const std::string& text, const Font& font) {
    return pageTextWidth(text.c_str(), font.family.c_str(), font.pixelHeight, font.bold);
}

void WebBackend::drawText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                          const Font& font) {
    const Rect area = clip.intersected({0, 0, frame.width, frame.height});
    if (area.empty()) {
        return;
    }
    textPixels_.resize(static_cast<std::size_t>(area.width) * area.height * 4);
    pageRasteriseText(text.c_str(), font.family.c_str(), font.pixelHeight, font.bold,
                      static_cast<int>(font.colour), baseline.left - area.left,
                      baseline.y - area.top, area.width, area.height, textPixels_.data());
    for (int y = 0; y < area.height; ++y) {
        auto* row = &frame.pixels[static_cast<std::size_t>(area.top + y) * frame.width + area.left];
        for (int x = 0; x < area.width; ++x) {
            const std::uint8_t* over =
                &textPixels_[(static_cast<std::size_t>(y) * area.width + x) * 4];
            const std::uint8_t alpha = over[3];
            if (alpha == 0) {
                continue;
            }
            const std::uint32_t under = row[x];
            row[x] = (under & 0xFF000000) | blend((under >> 16) & 0xFF, over[0], alpha) << 16 |
                     blend((under >> 8) & 0xFF, over[1], alpha) << 8 |
                     blend(under & 0xFF, over[2], alpha);
        }
    }
}

void WebBackend::showMessageBox(const MessageBoxDescription& box) {
    const int opened =
        pageOpenBox(box.icon == MessageIcon::error, box.caption.c_str(), box.text.c_str(),
                    box.button.c_str(), clipboardText(box).c_str());
    ++modalDepth_;
    for (;;) {
        const Event event = nextEvent();
        if (event.kind == boxClosed && event.a == opened) {
            break;
        }
        handle(event);
    }
    --modalDepth_;
}

void WebBackend::announce(const std::string& text) {
    pageAnnounce(text.c_str());
}

void WebBackend::run() {
    present();
    pageAwaitReady();
    running_ = true;
    while (running_) {
        handle(nextEvent());
    }
    present();
    pageEnded();
}

void WebBackend::quit() {
    running_ = false;
}

std::filesystem::path WebBackend::executablePath() const {
    std::string path;
    const auto length = static_cast<std::size_t>(pageScriptPath(path.data(), 0));
    path.resize(length + 1);
    pageScriptPath(path.data(), static_cast<int>(path.size()));
    path.resize(length);
    return path;
}

WebBackend::Event WebBackend::nextEvent() {
    present();
    Event event{};
    while (!pageTakeEvent(&event)) {
        pageAwaitEvent();
    }
    return event;
}

// Input for the play field is dropped while a box is open, as the window behind a
// modal box takes none.
void WebBackend::handle(const Event& event) {
    const bool modal = modalDepth_ > 0;
    switch (event.kind) {
        case pressed:
            if (!modal) {
                events_->pressed({{event.a, event.b}, event.at, std::nullopt, event.pointer});
            }
            break;
        case released:
            if (!modal) {
                events_->released({{event.a, event.b}, event.pointer});
            }
            break;
        case keyPressed:
            if (!modal) {
                events_->keyPressed(event.a == spaceKey ? Key::space : Key::enter, event.b != 0);
            }
            break;
        case menuChosen:
            if (!modal) {
                events_->menuChosen(event.a);
            }
            break;
        case woken:
            events_->timersDue();
            break;
        case rescaled:
            invalidate(client_);
            break;
        default:
            break;
    }
}

// Sends the changed part of the frame to the canvas, as RGBA bytes: as it is where the
// canvas has a pixel for each of the scene's, else scaled to the canvas's pixels with the
// lines of text drawn over it there, the face at the device's size.
void WebBackend::present() {
    if (dirty_.empty() || !events_) {
        return;
    }
    const Rect area = dirty_;
    dirty_ = {};
    if (const double scale = pageDeviceScale(); scale == 1.0) {
        presentAsIs(area);
    } else {
        presentScaled(area, scale);
    }
}

void WebBackend::presentAsIs(Rect area) {
    const Picture& frame = events_->compose(area, TextLines::inPicture).picture;
    if (frame.empty()) {
        return;
    }
    pixels_.resize(static_cast<std::size_t>(area.width) * area.height);
    // Whole rows of plain word operations, which the compiler turns into vector ones.
    std::uint32_t* out = pixels_.data();
    for (int y = area.top; y < area.bottom(); ++y) {
        const std::uint32_t* in =
            &frame.pixels[static_cast<std::size_t>(y) * frame.width + area.left];
        for (int x = 0; x < area.width; ++x) {
            *out++ = asCanvasPixel(in[x]);
        }
    }
    pagePresent(pixels_.data(), area.left, area.top, area.width, area.height);
}

void WebBackend::presentScaled(Rect area, double scale) {
    const ComposedFrame frame = events_->compose(area, TextLines::apart);
    if (frame.picture.empty()) {
        return;
    }
    if (!scaled_ || scaled_->scale() != scale) {
        scaled_.emplace(client_.width, client_.height, scale);
    }
    const Rect device = scaled_->covering(area);
    pixels_.resize(static_cast<std::size_t>(device.width) * device.height);
    scaled_->draw(frame.picture, device, pixels_.data(), static_cast<std::size_t>(device.width));
    for (std::uint32_t& pixel : pixels_) {
        pixel = asCanvasPixel(pixel);
    }
    pagePresent(pixels_.data(), device.left, device.top, device.width, device.height);
    for (const PlacedText& placed : frame.textApart) {
        const PlacedText line = onDevice(placed, scale);
        if (const Rect clip = line.clip.intersected(device); !clip.empty()) {
            pageDrawLine(line.text.c_str(), line.font.family.c_str(), line.font.pixelHeight,
                         line.font.bold, static_cast<int>(line.font.colour), line.baseline.left,
                         line.baseline.y, clip.left, clip.top, clip.width, clip.height);
        }
    }
}

}  // namespace ui::web
