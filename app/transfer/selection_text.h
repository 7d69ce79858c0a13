// How a selection is put to the user.
#pragma once

#include <QString>
#include <cstdint>

#include "app/transfer/core/export_selection.h"

namespace marrowfen {

struct AppOptions;

// "MRIN 12", or the individual's display name; empty for record 0.
QString RecordText(int32_t number, bool isMarriage, const AppOptions& options);
// "Ann REED-3 (Descendants, 4 Generations)".
QString SelectionText(const ExportSelection& selection, const AppOptions& options);

}  // namespace marrowfen
