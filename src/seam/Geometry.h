#pragma once

#include <algorithm>

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
};

// Where a line of text stands: the left end of its baseline, between pixels across.
struct Baseline {
    double left = 0;
    int y = 0;
    bool operator==(const Baseline&) const = default;
};

// A box in client pixels: left and top edge, width and height.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    // Whether `other` is not empty and lies wholly inside this box.
    bool contains(const Rect& other) const {
        return !other.empty() && other.left >= left && other.top >= top &&
               other.right() <= right() && other.bottom() <= bottom();
    }
    Rect intersected(const Rect& other) const {
        const int l = std::max(left, other.left);
        const int t = std::max(top, other.top);
        const int r = std::min(right(), other.right());
        const int b = std::min(bottom(), other.bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    Rect united(const Rect& other) const {
        if (empty()) {
            return other;
        }
        if (other.empty()) {
            return *this;
        }
        const int l = std::min(left, other.left);
        const int t = std::min(top, other.top);
        return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace ui
