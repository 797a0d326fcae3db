#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace ui::qt {

// Qt ends the process with abort() when it cannot start, after several lines that, when
// there is only no display, read like a broken installation. While one of these lives
// (around the construction of the application object), Qt's messages are held back. If
// Qt gives up for want of a display, one plain line takes their place; if for anything
// else, they are passed on as Qt says them; either way the process exits with status 1.
// Otherwise release() passes them on as usual.
class StartupMessages {
  public:
    explicit StartupMessages(const char* programName);
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    void release();

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static void passOn(const Held& message);
    static bool displayMissing();

    static inline const char* programName_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
    bool released_ = false;
};

}  // namespace ui::qt
