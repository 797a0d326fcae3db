#pragma once

#include <QPoint>
#include <functional>

class QWidget;

// Driving a Qt program from inside its own event loop, the same way for the game and for
// the reference widget: clicks delivered straight to the widget (so no press is ever
// taken for the second of a double-click), waiting for events, and what a stretch of that
// cost the process.
namespace bench {

// Presses and releases the left button at `at`, then handles what that set off, the
// repaint included.
void click(QWidget& target, QPoint at);
// Handles events, waiting for them, until `done` holds.
void waitUntil(const std::function<bool()>& done);
// Lets the process sit in its event loop for `ms` and returns how often its threads woke
// up meanwhile, per second (context switches, counting the one timer that ends the wait).
double idleWakeupsPerSecond(int ms);
// CPU time of every thread of the process so far, and of the calling thread alone.
double processCpuMillis();
double threadCpuMillis();
double wallMillis();

}  // namespace bench
