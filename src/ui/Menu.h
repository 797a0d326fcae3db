#pragma once

#include <functional>
#include <string>
#include <vector>

#include "seam/Backend.h"

namespace ui {

// A menu item: a command, or a drop-down when it holds items.
struct MenuItem {
    std::string name;
    std::string Caption;
    int command = 0;
    std::function<void()> OnClick;
    std::vector<MenuItem*> items;
};

// The entries a backend shows for one level of a menu and all below it.
std::vector<MenuEntry> menuEntries(const std::vector<MenuItem*>& level);

}  // namespace ui
