// The checks of Check/Repair, in the order in which they run.
#pragma once

#include <functional>
#include <string>

#include "corestore/maintenance/check_run.h"

namespace korveld {

// Compares each header with its file's length. With `repair`, the user settles each mismatch.
// `report` is given each finding and whether it was fixed. False: a repair was cancelled or failed.
bool CheckFileSizes(RecordStore& store, bool repair,
                    const std::function<void(const std::string&, bool)>& report);

void CheckIndividualLinks(CheckRun& run);
void CheckMarriageLinks(CheckRun& run);
void CheckDeletedIndividuals(CheckRun& run);
void CheckDeletedMarriages(CheckRun& run);
void CheckNames(CheckRun& run);
void CheckChildChains(CheckRun& run);
void CheckMarriageChains(CheckRun& run);
void CheckNotesChains(CheckRun& run);

}  // namespace korveld
