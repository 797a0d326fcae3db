/*
 * Drives a widget by handing it mouse events synchronously, then running the event loop for what
 * they post, and reads running totals (context switches from /proc, CPU and wall clocks) whose
 * difference between two calls gives a cost.
 */
#include "Driving.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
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

// Sums over the threads alive at the call, so one that ends between two calls takes its count out
// of the difference.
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

}  // namespace

void click(QWidget& target, QPoint at) {
    send(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    // A release reports the buttons still held, which no longer include the left one.
    send(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QCoreApplication::processEvents();
}

void waitUntil(const std::function<bool()>& done) {
    // Tested before waiting, so a condition that already holds returns without blocking for an
    // event.
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

double idleWakeupsPerSecond(int ms) {
    // Handles queued work first, so that it is not counted as idle wake-ups.
    QCoreApplication::processEvents();
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const long before = contextSwitches();
    loop.exec();
    // 10 switches in 2000 ms give 5 per second; `ms` must not be zero.
    return static_cast<double>(contextSwitches() - before) * 1000.0 / ms;
}

double processCpuMillis() {
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// The thread's CPU clock, exact to the nanosecond; getrusage's figure moves in whole
// scheduler ticks on some kernels, coarser than the handlers it times.
double threadCpuMillis() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// The steady clock's starting point is arbitrary, so only differences between two readings mean
// anything.
double wallMillis() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace bench
