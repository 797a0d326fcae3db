// Linked into a program to time its start-up: when the first paint of any of its widgets
// has been handled (and so flushed to the screen with the rest of that frame), it writes
// the monotonic clock, the CPU time all its threads have used and its peak resident memory
// to standard output, and ends at once.
// bench/StartupBench.cpp reads that line.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

void reportAndEnd() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const long long cpuNanos = static_cast<long long>(std::clock()) * (1000000000 / CLOCKS_PER_SEC);
    std::printf("first-frame %lld %lld %ld\n",
                static_cast<long long>(std::chrono::nanoseconds(now).count()), cpuNanos,
                peakResidentKiB());
    std::fflush(stdout);
    _exit(0);
}

class FirstPaintWatch : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(qApp, reportAndEnd, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

void watchForFirstPaint() {
    qApp->installEventFilter(new FirstPaintWatch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
