#pragma once

#include <cstdint>
#include <vector>

namespace marrowfen {

inline constexpr int kMaxExportGenerations = 199;

enum ExportSelectionKind {
    EXPSEL_INDIVIDUAL,
    EXPSEL_FAMILY,
    EXPSEL_ALL,
    EXPSEL_DESCENDANTS,
    EXPSEL_ANCESTORS
};

// A part of the database to export.
struct ExportSelection {
    ExportSelectionKind kind = EXPSEL_INDIVIDUAL;
    int32_t number = 0;                       // A RIN, or the MRIN of a family.
    int generations = kMaxExportGenerations;  // Above or below the person.
    int descendantGenerations = 2;            // That each ancestor brings along.
};

// Marks, in the open export, every record that any of the selections holds. False on a failure
// of which the user has been told.
bool MarkSelections(const std::vector<ExportSelection>& selections);

}  // namespace marrowfen
