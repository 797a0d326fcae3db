/*
 * Queues Qt's messages, then either passes them on in order or ends the process. Qt takes a plain
 * function as its handler, so hold() works on static state and only one instance may live at a
 * time. The constructor installs hold(), release() or the destructor undoes it, and a fatal
 * message leaves through hold() itself.
 */
#include "backends/qt/StartupMessages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui::qt {

namespace {

std::string noDisplayLine(const char* programName) {
    const char* display = std::getenv("DISPLAY");
    const std::string where = display != nullptr && *display != '\0'
                                  ? std::string("no display at DISPLAY=") + display
                                  : std::string("no display (DISPLAY is not set)");
    return std::string(programName) + ": cannot open a window: " + where + "\n";
}

}  // namespace

StartupMessages::StartupMessages(const char* programName) {
    programName_ = programName;
    previous_ = qInstallMessageHandler(&hold);
}

StartupMessages::~StartupMessages() {
    release();
}

void StartupMessages::release() {
    if (released_) {
        return;
    }
    released_ = true;
    // The old handler goes back first, so nothing is added to held_ while the loop walks it.
    qInstallMessageHandler(previous_);
    for (const Held& message : held_) {
        passOn(message);
    }
    held_.clear();
}

void StartupMessages::passOn(const Held& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previous_(message.type, context, message.text);
}

// The X11 plugin's own report, made just before Qt gives up.
bool StartupMessages::displayMissing() {
    return std::any_of(held_.begin(), held_.end(), [](const Held& message) {
        return message.category == "qt.qpa.xcb" &&
               message.text.startsWith(QStringLiteral("could not connect to display"));
    });
}

void StartupMessages::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The category is copied, since the context's pointer need not outlive this call.
    held_.push_back({type, QByteArray(context.category), text});
    if (type != QtFatalMsg) {
        return;
    }
    if (displayMissing()) {
        std::fputs(noDisplayLine(programName_).c_str(), stderr);
    } else {
        for (const Held& message : held_) {
            passOn(message);
        }
    }
    // Flushed by hand because _Exit() need not do it; returning instead would let Qt abort.
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace ui::qt
