// A benchmark is a table of rows. Each run of a row has a process of its own, an empty settings
// directory and its own copy of the sample family; the best of a few runs is shown.
//
//     const bench::Rows kRows = {
//         {.name = "Open", .targetMs = 50, .wholeDatabase = true, .measure = MeasureOpen},
//     };
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "bench/sample/family.h"

namespace bench {

struct Setting {
    sample::FamilySize size;
    std::string database;  // The directory of the family, not yet open.
    std::string scratch;   // An empty directory.
};

struct Row {
    const char* name;
    double targetMs = 0;  // 0: none.
    // Also run on a tenth of the family, which may be no more than 15 times as fast.
    bool wholeDatabase = false;
    double targetMegabytes = 0;  // Peak memory; 0: none.
    // Prepares, and returns the milliseconds of the part that counts.
    double (*measure)(const Setting&) = nullptr;
    // For a target that is `factor` times what `baseline` takes, in place of targetMs.
    double (*baseline)(const Setting&) = nullptr;
    double factor = 1;
};

// Defining one adds its rows to the benchmark.
struct Rows {
    Rows(std::initializer_list<Row> rows);
};

double Milliseconds(const std::function<void()>& work);

// Fails the row unless the work really was done.
void Require(bool condition, const char* what);

void OpenFamily(const Setting& setting);

}  // namespace bench
