// Start-up of the game against three small Qt programs: the time from starting the process
// to its first painted frame, the CPU time it used until then (steadier than the wall
// clock on a busy machine), and its peak resident memory by then. Each program carries
// FirstFrameProbe, which reports both and ends the process. The programs take turns, each
// small one twice a round (its A/A pair), one unmeasured round first; each figure is the
// median of the runs.
// Run under an X server: startup_bench RUNS GAME MENU_WINDOW ONE_ITEM_MENU_WINDOW EMPTY_WIDGET
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "Rows.h"

extern char** environ;

namespace {

struct FirstFrame {
    double millis = 0;
    double cpuMillis = 0;
    double peakMiB = 0;
};

long long monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts the program and waits up to ten seconds for its probe's line.
bool measure(const std::string& program, FirstFrame& result) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const long long started = monotonicNanos();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string line;
    if (spawned == 0) {
        pollfd wait{pipeEnds[0], POLLIN, 0};
        char buffer[256];
        while (line.find('\n') == std::string::npos && poll(&wait, 1, 10000) > 0) {
            const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            line.append(buffer, static_cast<std::size_t>(got));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(pipeEnds[0]);
    std::istringstream fields(line);
    std::string tag;
    long long painted = 0;
    long long cpuNanos = 0;
    long peakKiB = 0;
    if (!(fields >> tag >> painted >> cpuNanos >> peakKiB) || tag != "first-frame") {
        std::fprintf(stderr, "%s reported no first frame\n", program.c_str());
        return false;
    }
    result = {(painted - started) / 1e6, cpuNanos / 1e6, peakKiB / 1024.0};
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: startup_bench RUNS GAME MENU_WINDOW ONE_ITEM_MENU_WINDOW "
                     "EMPTY_WIDGET\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    // The game, the three baselines, and the baselines again.
    const std::vector<std::string> programs = {argv[2], argv[3], argv[4], argv[5],
                                               argv[3], argv[4], argv[5]};
    constexpr std::size_t baselineCount = 3;
    std::vector<std::vector<double>> millis(programs.size());
    std::vector<std::vector<double>> cpuMillis(programs.size());
    std::vector<std::vector<double>> peaks(programs.size());
    for (int run = -1; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            FirstFrame frame;
            if (!measure(programs[p], frame)) {
                return 1;
            }
            std::fprintf(stderr, "%s: %.1f ms, %.1f ms CPU, %.1f MiB\n", programs[p].c_str(),
                         frame.millis, frame.cpuMillis, frame.peakMiB);
            if (run >= 0) {
                millis[p].push_back(frame.millis);
                cpuMillis[p].push_back(frame.cpuMillis);
                peaks[p].push_back(frame.peakMiB);
            }
        }
    }
    // The game against each baseline, the goal against both windows with a menu bar.
    const struct {
        const char* name;
        const char* goal;
    } baselines[baselineCount] = {{"Qt main window, same caption and menu bar", "ratio<=1.05"},
                                  {"Qt main window, one-item menu bar", "ratio<=1.05"},
                                  {"empty 640×480 Qt widget", "-"}};
    const struct {
        const char* figure;
        const std::vector<std::vector<double>>& values;
        const char* unit;
    } figures[] = {{"start-up to the first painted frame", millis, "ms"},
                   {"CPU time to the first painted frame", cpuMillis, "ms"},
                   {"peak resident memory at the first frame", peaks, "MiB"}};
    for (const auto& figure : figures) {
        for (std::size_t b = 0; b < baselineCount; ++b) {
            const double baseline = median(figure.values[1 + b]);
            bench::printRow(
                figure.figure, median(figure.values[0]), baselines[b].name, baseline, figure.unit,
                baselines[b].goal,
                bench::SameTwice{baseline, median(figure.values[1 + baselineCount + b])});
        }
    }
    return 0;
}
