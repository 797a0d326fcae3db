/*
 * Holds the last announced line and serves it to assistive technology through Qt's text interface.
 * announce stores a line and reports the change; readers then fetch it through text.
 */
#include "backends/qt/AccessibleField.h"

#include <utility>

namespace ui::qt {

AccessibleField::AccessibleField(QWidget* field)
    : QAccessibleWidget(field, QAccessible::StaticText) {}

void AccessibleField::announce(const QString& line) {
    // The new line is stored before the event goes out, so a reader answering it gets the new
    // text.
    QAccessibleTextUpdateEvent change(this, 0, std::exchange(line_, line), line);
    QAccessible::updateAccessibility(&change);
}

void* AccessibleField::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleField::text(int start, int end) const {
    // A negative end means the line's end: text(2, -1) on five characters gives the last three.
    if (end < 0 || end > line_.size()) {
        end = static_cast<int>(line_.size());
    }
    return start < 0 || start > end ? QString() : line_.mid(start, end - start);
}

QString AccessibleField::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

}  // namespace ui::qt
