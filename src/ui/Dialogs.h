#pragma once

#include <string>

#include "seam/Backend.h"

namespace ui {

class Application;

enum class DialogType { mtInformation };

// A modal box with the text, the type's icon and caption, and one OK button.
void MessageDlg(Application& application, const std::string& text, DialogType type);

// The box that reports an error: the application's title as caption, and a full stop
// after the message unless it already ends in a blank or punctuation up to '.'.
MessageBoxDescription errorBox(const std::string& title, const std::string& message);

}  // namespace ui
