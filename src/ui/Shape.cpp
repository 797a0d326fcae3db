#include "ui/Shape.h"

namespace ui {

Shape::Shape(Form& owner, std::string name, Rect box, std::uint32_t brush)
    : Control(owner, std::move(name), box), brush_(brush) {}

}  // namespace ui
