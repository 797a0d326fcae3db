/*
 * Measures and draws single lines of text with GDI. Both paths convert the text to UTF-16, let
 * fontFor choose and select a face, use it, then select a stock font so that the chosen one can be
 * deleted. Drawing into a picture goes through a temporary DibCanvas: the pixels are copied in,
 * drawn on by the DC overload and copied back.
 */
#include "backends/win32/GdiText.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/win32/DibCanvas.h"
#include "backends/win32/SystemError.h"
#include "backends/win32/Utf16.h"

namespace ui::win32 {

namespace {

// Japanese UI faces found on every Windows since 7 whatever its locale, for text the
// asked-for face has no glyphs for.
constexpr const wchar_t* japaneseFaces[] = {L"Meiryo UI", L"Yu Gothic UI", L"MS UI Gothic"};

// A missing glyph comes back as 0xFFFF. A failed lookup counts as missing too, so the caller moves
// on to another face.
bool hasGlyphs(HDC dc, const std::wstring& text) {
    std::vector<WORD> glyphs(text.size());
    if (::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                           GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return false;
    }
    return std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

HFONT createFont(const Font& font, const wchar_t* family) {
    // A negative height asks for the character height, without internal leading; a positive one
    // would mean the whole cell.
    return ::CreateFontW(-font.pixelHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                         FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family);
}

// The asked-for face, or the first Japanese UI face that has every glyph of `text`,
// selected into `dc`. Throws if the system can make no face at all.
HFONT fontFor(HDC dc, const Font& font, const std::wstring& text) {
    const std::wstring family = utf16(font.family);
    HFONT chosen = createFont(font, family.c_str());
    if (!chosen) {
        throwLastError("CreateFontW");
    }
    ::SelectObject(dc, chosen);
    // Each round tests the face now selected and replaces it only if a glyph is missing. The last
    // face is kept untested, and if a fallback cannot be made the current face stays, so some font
    // is selected on return. The caller owns it.
    for (const wchar_t* face : japaneseFaces) {
        if (hasGlyphs(dc, text)) {
            break;
        }
        HFONT fallback = createFont(font, face);
        if (!fallback) {
            break;
        }
        ::SelectObject(dc, fallback);
        ::DeleteObject(chosen);
        chosen = fallback;
    }
    return chosen;
}

// A device context to measure in, let go however the measuring ends.
struct MeasuringDc {
    HDC dc = ::CreateCompatibleDC(nullptr);
    MeasuringDc() = default;
    MeasuringDc(const MeasuringDc&) = delete;
    MeasuringDc& operator=(const MeasuringDc&) = delete;
    ~MeasuringDc() {
        if (dc) {
            ::DeleteDC(dc);
        }
    }
};

}  // namespace

double gdiTextWidth(const std::string& text, const Font& font) {
    const std::wstring line = utf16(text);
    const MeasuringDc measuring;
    const HDC dc = measuring.dc;
    if (!dc) {
        throwLastError("CreateCompatibleDC");
    }
    const HFONT face = fontFor(dc, font, line);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
    ::DeleteObject(face);
    return extent.cx;
}

void drawGdiText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                 const Font& font) {
    const Rect area = clip.intersected({0, 0, frame.width, frame.height});
    if (area.empty() || text.empty()) {
        return;
    }
    // Only the clipped part is copied, existing pixels included, because antialiased edges blend
    // with what lies beneath.
    DibCanvas canvas(area.width, area.height);
    if (!canvas.valid()) {
        throwLastError("CreateDIBSection");
    }
    canvas.copyIn(frame, area, {0, 0});
    // Shifts the baseline into the canvas's coordinates: with area.left 10, a baseline.left of
    // 12.5 becomes 2.5.
    drawGdiText(canvas.dc(), {baseline.left - area.left, baseline.y - area.top},
                {0, 0, area.width, area.height}, text, font);
    canvas.copyOut(frame, area);
}

void drawGdiText(HDC dc, Baseline baseline, Rect clip, const std::string& text, const Font& font) {
    const std::wstring line = utf16(text);
    if (clip.empty() || line.empty()) {
        return;
    }
    const HFONT face = fontFor(dc, font, line);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc,
                   RGB((font.colour >> 16) & 0xFF, (font.colour >> 8) & 0xFF, font.colour & 0xFF));
    ::SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    // The right and bottom edges are exclusive, as GDI expects. Flooring the left end keeps
    // negative positions in their own pixel: -0.5 gives -1, where a plain cast would give 0.
    const RECT bounds{clip.left, clip.top, clip.right(), clip.bottom()};
    ::ExtTextOutW(dc, static_cast<int>(std::floor(baseline.left)), baseline.y, ETO_CLIPPED, &bounds,
                  line.c_str(), static_cast<UINT>(line.size()), nullptr);
    ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
    ::DeleteObject(face);
}

}  // namespace ui::win32
