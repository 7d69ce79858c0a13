// The tests for dates that contradict each other or known limits.
#pragma once

#include <string>
#include <vector>

#include "corestore/korveld/list_pages.h"

namespace korveld {

class ProblemFinder {
public:
    explicit ProblemFinder(const ProblemOptions& options);

    // A line for each problem, in the order of the report. One that concerns particular marriages
    // is followed by a line with their MRINs.
    std::vector<std::string> LinesFor(const IndivRecord& person) const;

private:
    ProblemOptions options_;
    DateValue today_;
};

}  // namespace korveld
