#pragma once

#include <string>

#include "ui/Backend.h"

namespace ui {

class Application;

enum class DialogType { mtInformation };

// A modal box with the text, the type's icon and caption, and one OK button.
void MessageDlg(Application& application, const std::string& text, DialogType type);

// The box that reports an error: the application's title as caption, and a full stop
// after the message unless it already ends in a blank or punctuation up to '.'.
MessageBoxDescription errorBox(const std::string& title, const std::string& message);

// What Ctrl+C in a box puts on the clipboard: its caption, text and button between rules,
// lines ended by "\n".
std::string clipboardText(const MessageBoxDescription& box);

}  // namespace ui
