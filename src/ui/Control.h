#pragma once

#include <functional>
#include <string>

#include "seam/Geometry.h"
#include "seam/Picture.h"
#include "ui/Canvas.h"
#include "ui/ControlOwner.h"

namespace ui {

// A visible component: a named box on the form that draws itself and catches the
// presses inside it.
class Control {
  public:
    Control(ControlOwner& owner, std::string name, Rect box);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Rect box() const { return box_; }
    int Left() const { return box_.left; }
    int Top() const { return box_.top; }
    int Width() const { return box_.width; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);

    std::function<void()> OnClick;

    virtual void paint(Canvas& canvas) const = 0;
    // Whether the control draws nothing at present.
    virtual bool blank() const = 0;
    // Where the control covers everything beneath it with opaque pixels of its own.
    virtual Rect opaqueArea() const { return {}; }
    // The picture the control shows, pixel for pixel, over exactly the whole of `client`,
    // if it does; the form then presents it as it is instead of composing a copy.
    virtual const Picture* wholeClientPicture(Rect /*client*/) const { return nullptr; }

  protected:
    void repaint() const;
    ControlOwner& owner() const { return owner_; }
    // What must be drawn anew when the box changes from `before` to `after`; by default
    // both boxes, as a control's drawing may depend on its whole box.
    virtual Rect changedArea(Rect before, Rect after) const { return before.united(after); }

  private:
    ControlOwner& owner_;
    std::string name_;
    Rect box_;

    void moveTo(Rect box);
};

}  // namespace ui
