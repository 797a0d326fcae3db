#include "ui/Dialogs.h"

#include "ui/Application.h"

namespace ui {

namespace {
constexpr const char* okButton = "OK";
constexpr const char* informationCaption = "情報";
}  // namespace

void MessageDlg(Application& application, const std::string& text, DialogType) {
    application.showMessage({MessageIcon::information, informationCaption, text, okButton});
}

// Compared byte by byte, as the system does: every byte of a multi-byte character is
// above '.', so kana and kanji take the stop too.
MessageBoxDescription errorBox(const std::string& title, const std::string& message) {
    const bool addStop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
    return {MessageIcon::error, title, addStop ? message + "." : message, okButton};
}

}  // namespace ui
