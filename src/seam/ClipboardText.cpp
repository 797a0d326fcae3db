/*
 * Joins the box's fields between dashed rules; an empty field still leaves a blank line.
 */
#include "seam/Backend.h"

namespace ui {

std::string clipboardText(const MessageBoxDescription& box) {
    const std::string rule(27, '-');
    return rule + "\n" + box.caption + "\n" + rule + "\n" + box.text + "\n" + rule + "\n" +
           box.button + "\n" + rule + "\n";
}

}  // namespace ui
