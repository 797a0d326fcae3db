#pragma once

// The cases every backend must pass at the screen's scale, whatever it is: a window of
// stripes one and two pixels wide, a plain strip under the game's message line and a box
// that catches presses, shown at the scale the test runs at. Each backend's tests supply a
// driver that reads what its screen shows and gives input where its system does.
//  - Pictures: every picture pixel is as wide and as high as the scale, within a quarter of
//    a device pixel (nearest neighbour alone makes some a whole device pixel wider than
//    others), and an edge between two colours is blended across one device pixel at most
//    (smoothing alone blends it across two).
//  - Text: the line on the screen is the backend's own rasterisation of the face at the
//    device's size, drawn where the layer placed the line and scaled; at 1× it is the very
//    frame's.
//  - Presses land on the scene pixel under the device pixel pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TextContract.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/TextPlacement.h"

namespace contract {

namespace scale {

inline constexpr std::uint32_t background = 0x203040;
inline constexpr std::uint32_t black = 0x000000;
inline constexpr std::uint32_t white = 0xFFFFFF;
// Stripes across, in the top band: a pixel wide left of the middle, two right of it.
inline constexpr ui::Rect columns{0, 0, 640, 100};
// Stripes down, in a band on the left: a pixel high above its middle, two below.
inline constexpr ui::Rect rows{0, 120, 200, 280};
// A box over the picture that catches presses and clicks of its own.
inline constexpr ui::Rect catcher{320, 240, 64, 96};

inline ui::Picture stripes() {
    ui::Picture picture{640, 480, ui::PixelBuffer(640 * 480, background)};
    const auto stripe = [](int along, int middle) {
        const int width = along < middle ? 1 : 2;
        return (along / width) % 2 ? white : black;
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            auto& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            if (columns.contains(ui::Point{x, y})) {
                pixel = stripe(x, columns.left + columns.width / 2);
            } else if (rows.contains(ui::Point{x, y})) {
                pixel = stripe(y - rows.top, rows.height / 2);
            }
        }
    }
    return picture;
}

}  // namespace scale

// The window, which notes each click: 'f' on the field, 'b' on the box.
class ScaleForm : public ui::Form {
  public:
    std::string clicks;

    explicit ScaleForm(ui::Application& application) : ui::Form(application) {
        loadLayout(
            "window Form1 caption=\"scales\" width=640 height=480\n"
            "image Image1 box=0,0,640,480 onclick=FieldClick\n"
            "image Image2 box=320,240,64,96 onclick=BoxClick\n"
            "label Label1 box=112,416,408,17 font=Tahoma size=16 bold colour=#FFFFFF\n",
            {},
            {{"FieldClick", [this] { clicks += 'f'; }}, {"BoxClick", [this] { clicks += 'b'; }}});
        component<ui::Image>("Image1").setPicture(scale::stripes());
        component<ui::Label>("Label1").setCaption(messageText);
    }
};

class ScaleDriver {
  public:
    virtual ~ScaleDriver() = default;
    virtual ui::Backend& backend() = 0;
    // Device pixels a scene pixel across, as the system gives it.
    virtual double scale() = 0;
    // The client area as the screen shows it, in device pixels.
    virtual ui::Picture shown() = 0;
    // A press and its release on one device pixel of the client area, delivered by
    // settle() at the latest.
    virtual void click(ui::Point devicePixel) = 0;
    virtual void settle() = 0;
};

// The scale the suite was asked to run at (see each backend's CMakeLists), which the system
// must have given.
inline double scaleAskedFor() {
    const char* asked = std::getenv("POKUTARA_TEST_SCALE");
    return asked ? std::atof(asked) : 1.0;
}

namespace scale {

// How much of the white stripes' colour a device pixel shows, from 0 to 1.
inline double whiteness(std::uint32_t pixel) {
    return ((pixel >> 8) & 0xFF) / 255.0;
}

// How much of a device pixel each picture pixel along a line of stripes one pixel wide
// covers: a device pixel's white goes to the white pixel it lies in or is nearest, its
// black likewise. `along(i)` is the colour of the i-th device pixel from the stripes' start.
template <class Along>
std::vector<double> coverage(Along along, int pixels, double scale) {
    std::vector<double> covered(static_cast<std::size_t>(pixels));
    for (int i = 0; i < static_cast<int>(std::floor(pixels * scale)); ++i) {
        const double centre = (i + 0.5) / scale;
        const int within = static_cast<int>(centre);
        const int nearest = centre - within < 0.5 ? within - 1 : within + 1;
        const double white = whiteness(along(i));
        for (const auto& [odd, amount] : {std::pair{1, white}, std::pair{0, 1 - white}}) {
            const int owner = within % 2 == odd ? within : nearest;
            if (owner >= 0 && owner < pixels) {
                covered[static_cast<std::size_t>(owner)] += amount;
            }
        }
    }
    // The first and last pixels share their device pixels with what lies beyond.
    return {covered.begin() + 1, covered.end() - 1};
}

// How many device pixels in a row, at most, show neither stripe's colour whole.
template <class Along>
int longestBlend(Along along, int devicePixels) {
    constexpr double whole = 0.02;
    int longest = 0;
    int run = 0;
    for (int i = 0; i < devicePixels; ++i) {
        const double white = whiteness(along(i));
        run = white > whole && white < 1 - whole ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

inline int toDevice(int scene, double scale) {
    return static_cast<int>(std::lround(scene * scale));
}

}  // namespace scale

inline void picturesAreEven(ScaleDriver& driver) {
    const double s = driver.scale();
    const ui::Picture shown = driver.shown();
    using scale::columns, scale::rows, scale::toDevice;
    const int half = columns.width / 2;
    const int middleRow = static_cast<int>((columns.top + columns.height / 2 + 0.5) * s);
    const auto across = [&](int left) {
        return [&, left](int i) { return shown.at(left + i, middleRow); };
    };
    const int middleColumn = static_cast<int>((rows.left + rows.width / 2 + 0.5) * s);
    const auto down = [&](int top) {
        return [&, top](int i) { return shown.at(middleColumn, top + i); };
    };
    const struct {
        const char* name;
        std::vector<double> covered;
    } lines[] = {{"across", scale::coverage(across(toDevice(columns.left, s)), half, s)},
                 {"down", scale::coverage(down(toDevice(rows.top, s)), rows.height / 2, s)}};
    for (const auto& line : lines) {
        const auto [fewest, most] = std::minmax_element(line.covered.begin(), line.covered.end());
        EXPECT_NEAR(*fewest, s, 0.25) << line.name;
        EXPECT_NEAR(*most, s, 0.25) << line.name;
    }
    const int wideAcross = toDevice(half, s) - toDevice(1, s);
    EXPECT_LE(scale::longestBlend(across(toDevice(columns.left + half + 1, s)), wideAcross), 1);
    const int wideDown = toDevice(rows.height / 2, s) - toDevice(1, s);
    EXPECT_LE(scale::longestBlend(down(toDevice(rows.top + rows.height / 2 + 1, s)), wideDown), 1);
}

namespace scale {

// The message line's box in device pixels, each edge on the device pixel its scene edge
// falls nearest.
inline ui::Rect deviceBox(double s) {
    const ui::Rect& b = messageBox;
    return {toDevice(b.left, s), toDevice(b.top, s), toDevice(b.right(), s) - toDevice(b.left, s),
            toDevice(b.bottom(), s) - toDevice(b.top, s)};
}

inline int difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    }
    return most;
}

}  // namespace scale

// The line as the backend rasterises it directly at the device's size: the face at the
// size times the scale, on the baseline where the layer placed it, scaled. Over opaque
// pixels, as the layer's frame is.
inline ui::Picture lineAtDeviceSize(ui::Backend& backend, double s, int width, int height) {
    ui::Picture direct{
        width, height,
        ui::PixelBuffer(static_cast<std::size_t>(width) * height, 0xFF000000 | scale::background)};
    const ui::Baseline placed =
        ui::placeLine(messageBox, backend.textWidth(messageText, messageFont), messageFont);
    ui::Font font = messageFont;
    font.pixelHeight = static_cast<int>(std::lround(font.pixelHeight * s));
    backend.drawText(direct, {placed.left * s, static_cast<int>(std::lround(placed.y * s))},
                     scale::deviceBox(s), messageText, font);
    return direct;
}

// Among the blocks of whole device pixels that one scene pixel covers at a whole multiple,
// those that hold an edge of the glyphs (a pixel neither the background nor white), and
// how many of them are one colour throughout, as a scene pixel blown up would be.
struct EdgeBlocks {
    int edges = 0;
    int even = 0;
};

inline EdgeBlocks edgeBlocks(const ui::Picture& shown, ui::Rect box, int multiple) {
    EdgeBlocks blocks;
    for (int top = box.top; top + multiple <= box.bottom(); top += multiple) {
        for (int left = box.left; left + multiple <= box.right(); left += multiple) {
            bool edge = false;
            bool even = true;
            for (int y = top; y < top + multiple; ++y) {
                for (int x = left; x < left + multiple; ++x) {
                    const std::uint32_t pixel = shown.at(x, y);
                    edge |= pixel != scale::background && pixel != scale::white;
                    even &= pixel == shown.at(left, top);
                }
            }
            blocks.edges += edge;
            blocks.even += edge && even;
        }
    }
    return blocks;
}

// The line on the screen against the backend's own rasterisation at the device's size:
// every pixel within 2 of 255 in each channel, what blending onto a surface of another
// format may round differently. At a whole multiple above 1, a blown-up line would be
// blocks of one colour throughout; of the blocks that hold the glyphs' edges, fewer than
// one in ten may be.
inline void lineIsTheFacesOwnAtTheDevicesSize(ScaleDriver& driver) {
    const double s = driver.scale();
    const ui::Picture shown = driver.shown();
    const ui::Picture direct = lineAtDeviceSize(driver.backend(), s, shown.width, shown.height);
    const ui::Rect box = scale::deviceBox(s);
    int most = 0;
    int ink = 0;
    for (int y = box.top; y < box.bottom(); ++y) {
        for (int x = box.left; x < box.right(); ++x) {
            most = std::max(most, scale::difference(shown.at(x, y), direct.at(x, y)));
            ink += shown.at(x, y) != scale::background;
        }
    }
    EXPECT_GT(ink, 0) << "no line shown";
    EXPECT_LE(most, 2) << "the line differs from the face's own at " << s << "x";
    if (s > 1 && s == std::floor(s)) {
        const EdgeBlocks blocks = edgeBlocks(shown, box, static_cast<int>(s));
        EXPECT_GT(blocks.edges, 0);
        EXPECT_LT(blocks.even * 10, blocks.edges) << blocks.even << " of " << blocks.edges;
    }
}

// A press and release on either side of each edge of the box that catches presses, whose
// edges lie on edges of device pixels at every scale tested: those inside it click the box,
// those outside the field. Each lands far from the one before, so that none is the second
// of a double-click however quickly they come.
inline void pressesLandOnTheScenePixelUnderThem(ScaleDriver& driver, const ScaleForm& form) {
    const double s = driver.scale();
    const ui::Rect& box = scale::catcher;
    const auto at = [&](int scene) { return scale::toDevice(scene, s); };
    const int x = at(box.left + box.width / 2);
    const int y = at(box.top + box.height / 2);
    const struct {
        const char* name;
        ui::Point devicePixel;
        char clicked;
    } cases[] = {
        {"left of the box", {at(box.left) - 1, y}, 'f'},
        {"its last column", {at(box.right()) - 1, y}, 'b'},
        {"its first column", {at(box.left), y}, 'b'},
        {"right of it", {at(box.right()), y}, 'f'},
        {"above it", {x, at(box.top) - 1}, 'f'},
        {"its last row", {x, at(box.bottom()) - 1}, 'b'},
        {"its first row", {x, at(box.top)}, 'b'},
        {"below it", {x, at(box.bottom())}, 'f'},
    };
    const std::string before = form.clicks;
    std::string expected;
    std::string pressed;
    for (const auto& c : cases) {
        driver.click(c.devicePixel);
        expected += c.clicked;
        pressed += std::string(c.name) + " (" + std::to_string(c.devicePixel.x) + "," +
                   std::to_string(c.devicePixel.y) + "); ";
    }
    driver.settle();
    EXPECT_EQ(form.clicks.substr(before.size()), expected) << "pressed in turn " << pressed;
}

}  // namespace contract
