#include "seam/ScaledScene.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr std::uint32_t whole = 256;

// `weight` of `second` and the rest of `first`, each channel rounded.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    constexpr std::uint32_t redBlue = 0xFF00FF;
    constexpr std::uint32_t green = 0x00FF00;
    const std::uint32_t rest = whole - weight;
    const std::uint32_t rb =
        (((first & redBlue) * rest + (second & redBlue) * weight + 0x800080) >> 8) & redBlue;
    const std::uint32_t g =
        (((first & green) * rest + (second & green) * weight + 0x008000) >> 8) & green;
    return rb | g;
}

}  // namespace

ScaledScene::ScaledScene(int sceneWidth, int sceneHeight, double scale)
    : scale_(scale), across_(taps(sceneWidth, scale)), down_(taps(sceneHeight, scale)) {}

// A device pixel mixes the scene pixels within half a magnified pixel of its centre, which
// never reach past the device pixels its edges fall in.
Rect ScaledScene::covering(Rect scene) const {
    const int left = static_cast<int>(std::floor(scene.left * scale_));
    const int top = static_cast<int>(std::floor(scene.top * scale_));
    return Rect{left, top, static_cast<int>(std::ceil(scene.right() * scale_)) - left,
                static_cast<int>(std::ceil(scene.bottom() * scale_)) - top}
        .intersected({0, 0, width(), height()});
}

// Each device pixel's centre, in the pixels of the scene magnified to the whole multiple
// above the scale, falls between two of them, which the smoothing mixes; within one scene
// pixel both are that pixel.
std::vector<ScaledScene::Taps> ScaledScene::taps(int scenePixels, double scale) {
    const int multiple = static_cast<int>(std::ceil(scale));
    const int devicePixels = static_cast<int>(std::lround(scenePixels * scale));
    const int last = scenePixels * multiple - 1;
    std::vector<Taps> all(static_cast<std::size_t>(devicePixels));
    for (int device = 0; device < devicePixels; ++device) {
        const double magnified = (device + 0.5) * multiple / scale - 0.5;
        const double below = std::floor(magnified);
        const int first = std::clamp(static_cast<int>(below), 0, last) / multiple;
        const int second = std::clamp(static_cast<int>(below) + 1, 0, last) / multiple;
        const auto weight = static_cast<std::uint32_t>(std::lround((magnified - below) * whole));
        all[static_cast<std::size_t>(device)] = first == second || weight == 0
                                                    ? Taps{first, first, 0}
                                                : weight == whole ? Taps{second, second, 0}
                                                                  : Taps{first, second, weight};
    }
    return all;
}

// Most device pixels lie within one scene pixel each way, and at a whole multiple all do:
// those are copied.
void ScaledScene::draw(const Picture& scene, Rect area, std::uint32_t* out,
                       std::size_t stride) const {
    const auto row = [&](int y) {
        return &scene.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(scene.width)];
    };
    const auto along = [](const std::uint32_t* pixels, const Taps& taps) {
        return taps.weight == 0 ? pixels[taps.first]
                                : mix(pixels[taps.first], pixels[taps.second], taps.weight);
    };
    for (int y = area.top; y < area.bottom(); ++y) {
        const Taps& down = down_[static_cast<std::size_t>(y)];
        const std::uint32_t* upper = row(down.first);
        const std::uint32_t* lower = row(down.second);
        std::uint32_t* target = out + static_cast<std::size_t>(y - area.top) * stride;
        for (int x = area.left; x < area.right(); ++x) {
            const Taps& across = across_[static_cast<std::size_t>(x)];
            target[x - area.left] =
                down.weight == 0 ? along(upper, across)
                                 : mix(along(upper, across), along(lower, across), down.weight);
        }
    }
}

}  // namespace ui
