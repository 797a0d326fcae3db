/*
 * Turns linked menu items into backend entries, handing each level's captions to withAccessKeys()
 * together.
 */
#include "ui/Menu.h"

#include "ui/AccessKeys.h"

namespace ui {

std::vector<MenuEntry> menuEntries(const std::vector<MenuItem*>& level) {
    std::vector<std::string> captions;
    for (const auto* item : level) {
        captions.push_back(item->Caption);
    }
    const auto shown = withAccessKeys(captions);
    std::vector<MenuEntry> entries;
    for (std::size_t i = 0; i < level.size(); ++i) {
        // A drop-down gets command 0; recursion ends at items that hold none.
        entries.push_back({level[i]->items.empty() ? level[i]->command : 0, shown[i],
                           menuEntries(level[i]->items)});
    }
    return entries;
}

}  // namespace ui
