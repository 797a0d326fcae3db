#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace ui::qt {

// Qt ends the process with abort() when it finds no display, after several lines that
// read like a broken installation. While one of these lives (around the construction of
// the application object), Qt's messages are held back: if Qt gives up, one plain line
// takes their place and the process exits with status 1; otherwise release() passes
// them on as usual.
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

    static inline const char* programName_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
    bool released_ = false;
};

}  // namespace ui::qt
