#include "backends/qt/StartupMessages.h"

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
    qInstallMessageHandler(previous_);
    for (const Held& message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous_(message.type, context, message.text);
    }
    held_.clear();
}

void StartupMessages::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine(programName_).c_str(), stderr);
        std::_Exit(1);
    }
    held_.push_back({type, QByteArray(context.category), text});
}

}  // namespace ui::qt
