#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace ui::qt {

// What assistive technology sees of the play field: one element under the field's own
// accessible name, which takes the focus, whose text is the line last announced. Each new
// line goes out as one change of the whole text.
class AccessibleField : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleField(QWidget* field);

    void announce(const QString& line);

    void* interface_cast(QAccessible::InterfaceType type) override;

    // The line is read whole: it has no caret, selection or attributes, and no place on
    // the screen of its own apart from the field's.
    QString text(int start, int end) const override;
    int characterCount() const override { return static_cast<int>(line_.size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override;

  private:
    QString line_;
};

}  // namespace ui::qt
