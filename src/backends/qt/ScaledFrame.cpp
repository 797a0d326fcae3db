#include "backends/qt/ScaledFrame.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {

QImage wrap(const Picture& frame) {
    return QImage(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width, frame.height,
                  frame.width * 4, QImage::Format_RGB32);
}

}  // namespace

void ScaledFrame::draw(QPainter& painter, const Picture& frame, const QRect& dirty) {
    const double scale = painter.device()->devicePixelRatioF();
    const int multiple = static_cast<int>(std::ceil(scale));
    if (scale == multiple) {
        if (wrapped_.constBits() != reinterpret_cast<const uchar*>(frame.pixels.data()) ||
            wrapped_.width() != frame.width || wrapped_.height() != frame.height) {
            wrapped_ = wrap(frame);
        }
        painter.drawImage(dirty.topLeft(), wrapped_, dirty);
        return;
    }
    const QRect whole(0, 0, frame.width, frame.height);
    if (magnified_.size() != whole.size() * multiple) {
        magnified_ = QImage(whole.size() * multiple, QImage::Format_RGB32);
        magnified_.setDevicePixelRatio(multiple);
        magnify(frame, whole, multiple);
    } else {
        magnify(frame, dirty.intersected(whole), multiple);
    }
    // The whole picture, clipped to what is repainted: smoothing a part alone would
    // sample nothing beyond its edges, and the seams would show.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(whole), magnified_);
}

// Each pixel a square of `multiple` pixels, opaque: smoothing would carry a clear top byte
// into the screen's pixels.
void ScaledFrame::magnify(const Picture& frame, const QRect& area, int multiple) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::uint32_t* in = &frame.pixels[static_cast<std::size_t>(y) * frame.width];
        auto* out = reinterpret_cast<std::uint32_t*>(magnified_.scanLine(y * multiple));
        for (int x = area.left(); x <= area.right(); ++x) {
            std::fill_n(out + x * multiple, multiple, in[x] | 0xFF000000);
        }
        for (int copy = 1; copy < multiple; ++copy) {
            std::copy_n(out + area.left() * multiple, area.width() * multiple,
                        reinterpret_cast<std::uint32_t*>(magnified_.scanLine(y * multiple + copy)) +
                            area.left() * multiple);
        }
    }
}

}  // namespace ui::qt
