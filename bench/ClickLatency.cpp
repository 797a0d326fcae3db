// Click-to-frame latency measured from outside: the time from a button release sent
// through XTEST to the X server's DAMAGE report that the window was drawn, for the game
// during its countdown (each counted click draws the bar one step longer) and for a plain
// Qt main window with the same caption and menu bar that grows a strip per click
// (bench/baseline/StripWindow.cpp). Clicks alternate between two windows, so that the
// machine's load falls on both alike; every other click on a window lands 20 px aside,
// so that none is the second press of a double-click. Prints the median and the 90th
// percentile of each, over the clicks of eight pairs of processes that trade places from
// one pair to the next, as rows (bench/Rows.h); between those pairs, eight pairs of two
// plain windows measured the same way give each row its A/A pair.
//
//     click_latency GAME REFERENCE     from the folder holding cg/, under an X server
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Rows.h"

extern char** environ;

namespace {

constexpr int clicksEach = 50;
// Each pair of processes clicked in turn, their latencies pooled: a 90th percentile of one
// process's fifty clicks is its fifth-slowest, which moves from one process to the next.
// The two sides trade places from one pair to the next (see measurePair), so an even
// number.
constexpr int processPairs = 8;
constexpr int fieldHeight = 480;
constexpr int clickX = 100;  // in the 640×480 field: on the game's play field
constexpr int clickY = 300;
constexpr int aside = 20;
constexpr auto settle = std::chrono::milliseconds(15);
constexpr auto longestWait = std::chrono::milliseconds(250);
constexpr auto doubleClickTime = std::chrono::milliseconds(600);

using Clock = std::chrono::steady_clock;

struct Target {
    pid_t pid = 0;
    Window window = 0;
    Damage damage = 0;
    int left = 0;
    int fieldTop = 0;  // below the menu bar
    int clicks = 0;
    std::vector<double> latencies;  // ms
};

Display* display = nullptr;
int damageEvents = 0;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t launch(const char* program) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        return 0;
    }
    return pid;
}

// The process's top-level window once it is shown, found by the _NET_WM_PID Qt sets.
Window shownWindowOf(pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const auto start = Clock::now();
    while (millisSince(start) < 20'000) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, AnyPropertyType,
                                   &type, &format, &items, &after, &value) == Success &&
                value != nullptr) {
                XWindowAttributes attributes;
                if (items == 1 && *reinterpret_cast<unsigned long*>(value) == unsigned(pid) &&
                    XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsViewable) {
                    found = children[i];
                }
                XFree(value);
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (found != 0) {
            return found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// Handles the X events that come within `wait`; returns true as soon as one reports
// damage to `awaited` (if given).
bool damageWithin(Clock::duration wait, Window awaited = 0) {
    const auto end = Clock::now() + wait;
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvents + XDamageNotify && awaited != 0 &&
                reinterpret_cast<XDamageNotifyEvent&>(event).drawable == awaited) {
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

void forgetDamage(std::vector<Target*> targets) {
    for (Target* target : targets) {
        XDamageSubtract(display, target->damage, None, None);
    }
    XSync(display, False);
}

void moveTo(const Target& target, int x, int y) {
    XTestFakeMotionEvent(display, -1, target.left + x, target.fieldTop + y, CurrentTime);
}

// A click whose release is timed to the window's next damage report.
void timedClick(Target& target, Target& other) {
    moveTo(target, clickX + target.clicks % 2 * aside, clickY);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    damageWithin(settle);
    forgetDamage({&target, &other});
    const auto released = Clock::now();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    if (damageWithin(longestWait, target.window)) {
        target.latencies.push_back(millisSince(released));
    }
    ++target.clicks;
    damageWithin(settle);
    forgetDamage({&target, &other});
}

void untimedClick(Target& target) {
    moveTo(target, clickX + target.clicks % 2 * aside, clickY);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    ++target.clicks;
    damageWithin(doubleClickTime);
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5)];
}

bool open(Target& target, const char* program, int left) {
    target.pid = launch(program);
    target.window = target.pid != 0 ? shownWindowOf(target.pid) : 0;
    if (target.window == 0) {
        std::fprintf(stderr, "%s showed no window\n", program);
        return false;
    }
    target.left = left;
    XMoveWindow(display, target.window, left, 0);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, target.window, &attributes);
    target.fieldTop = attributes.height - fieldHeight;
    target.damage = XDamageCreate(display, target.window, XDamageReportNonEmpty);
    XSync(display, False);
    return true;
}

void close(const Target& target) {
    if (target.pid != 0) {
        kill(target.pid, SIGTERM);
        waitpid(target.pid, nullptr, 0);
    }
}

// The clicks of one side of the comparison, pooled over its processes.
struct Side {
    const char* program = nullptr;
    bool isGame = false;  // started by two clicks: the title, then the message line
    std::vector<double> latencies;
};

// One pair of processes, each clicked `clicksEach` times; their latencies are added to
// those of earlier pairs. The window on the left is started and clicked first: with two
// plain windows, that one came out slower, so the sides take the left in turn from one
// pair to the next.
bool measurePair(Side& first, Side& second, bool firstOnTheLeft) {
    Side& leftSide = firstOnTheLeft ? first : second;
    Side& rightSide = firstOnTheLeft ? second : first;
    Target left;
    Target right;
    const bool opened = open(left, leftSide.program, 0) && open(right, rightSide.program, 700);
    if (opened) {
        damageWithin(std::chrono::seconds(1));
        for (auto [target, side] : {std::pair{&left, &leftSide}, std::pair{&right, &rightSide}}) {
            if (side->isGame) {
                untimedClick(*target);
                untimedClick(*target);
            }
        }
        for (int i = 0; i < clicksEach; ++i) {
            timedClick(left, right);
            timedClick(right, left);
        }
    }
    close(left);
    close(right);
    std::printf("frames reported: %s %zu of %d, %s %zu of %d\n", leftSide.program,
                left.latencies.size(), clicksEach, rightSide.program, right.latencies.size(),
                clicksEach);
    leftSide.latencies.insert(leftSide.latencies.end(), left.latencies.begin(),
                              left.latencies.end());
    rightSide.latencies.insert(rightSide.latencies.end(), right.latencies.begin(),
                               right.latencies.end());
    return opened;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: click_latency GAME REFERENCE\n");
        return 2;
    }
    display = XOpenDisplay(nullptr);
    int damageErrors = 0;
    int xtest[4];
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvents, &damageErrors) ||
        !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "no X server with XTEST and DAMAGE\n");
        return 1;
    }
    Side game{argv[1], true, {}};
    Side reference{argv[2], false, {}};
    Side plain{argv[2], false, {}};
    Side plainAgain{argv[2], false, {}};
    bool opened = true;
    for (int pair = 0; pair < processPairs && opened; ++pair) {
        opened = measurePair(game, reference, pair % 2 == 0) &&
                 measurePair(plain, plainAgain, pair % 2 == 0);
    }
    for (const Side* side : {&game, &reference, &plain, &plainAgain}) {
        if (side->latencies.empty()) {
            opened = false;
        }
    }
    if (!opened) {
        std::fprintf(stderr, "no figures\n");
        return 1;
    }
    const std::string reference_ = "plain Qt main window, same menu bar, growing a strip";
    for (const auto& [name, fraction] :
         {std::pair{"median", 0.5}, std::pair{"90th percentile", 0.9}}) {
        bench::printRow(std::string("click to frame (XTEST release to DAMAGE), ") + name,
                        percentile(game.latencies, fraction), reference_,
                        percentile(reference.latencies, fraction), "ms", "ratio<=1",
                        bench::SameTwice{percentile(plain.latencies, fraction),
                                         percentile(plainAgain.latencies, fraction)});
    }
    XCloseDisplay(display);
    return 0;
}
