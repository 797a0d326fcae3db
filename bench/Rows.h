#pragma once

#include <cstdio>
#include <optional>
#include <string>

// Every benchmark program reports its figures as tab-separated lines that bench/run turns
// into one table: the figure, our value, the reference it is held against and its value
// (measured in the same run), the unit, the goal, if there is one:
//   "ratio<=1.5"  our value over the reference's may be at most 1.5;
//   "value<=2"    our value may be at most 2, in the row's unit;
// and the row's A/A pair, if it has one: the same program measured twice exactly as the
// comparison measures its two sides (the reference against itself; for a value goal, the
// game against itself), which shows how far the measure moves by itself.
// A pair of programs measured alike (the game and its reference widget) prints instead
// "measure" lines of the same figures, which bench/run joins into rows by figure.
// Anything else a program prints is for a person reading its log.
namespace bench {

struct SameTwice {
    double first = 0;
    double second = 0;
};

inline void printRow(const std::string& figure, double ours, const std::string& reference,
                     double theirs, const std::string& unit, const std::string& goal = "-",
                     std::optional<SameTwice> same = std::nullopt) {
    std::printf("row\t%s\t%.6g\t%s\t%.6g\t%s\t%s", figure.c_str(), ours, reference.c_str(), theirs,
                unit.c_str(), goal.c_str());
    if (same) {
        std::printf("\t%.6g\t%.6g", same->first, same->second);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// One figure of a pair; the unit and goal are read from the game's side.
inline void printMeasure(const std::string& figure, double value, const std::string& unit,
                         const std::string& goal = "-") {
    std::printf("measure\t%s\t%.6g\t%s\t%s\n", figure.c_str(), value, unit.c_str(), goal.c_str());
    std::fflush(stdout);
}

}  // namespace bench
