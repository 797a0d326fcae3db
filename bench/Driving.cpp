#include "Driving.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {
namespace {

void send(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
}

long contextSwitches() {
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string key;
        while (status >> key) {
            long value = 0;
            if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
                status >> value;
                total += value;
            }
            status.ignore(4096, '\n');
        }
    }
    return total;
}

double millisOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void click(QWidget& target, QPoint at) {
    send(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QCoreApplication::processEvents();
}

void waitUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

double idleWakeupsPerSecond(int ms) {
    QCoreApplication::processEvents();
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const long before = contextSwitches();
    loop.exec();
    return static_cast<double>(contextSwitches() - before) * 1000.0 / ms;
}

double processCpuMillis() {
    return millisOf(CLOCK_PROCESS_CPUTIME_ID);
}

double threadCpuMillis() {
    return millisOf(CLOCK_THREAD_CPUTIME_ID);
}

double wallMillis() {
    return millisOf(CLOCK_MONOTONIC);
}

}  // namespace bench
