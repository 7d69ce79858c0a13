// The columns in which the lists differ.
#pragma once

#include <cstdint>

#include "reports/job/report_params.h"
#include "reports/lists/list_frame.h"

namespace marrowfen {

struct ListTable {
    ListForm form;
    // Fills the frame's current line with an individual or, for the missing sealings, a marriage.
    void (*drawRow)(ListFrame& frame, int32_t number);
    // What the head of the page has besides its headings; may be null.
    void (*drawLegend)(ListFrame& frame) = nullptr;
};

// The kind is one of the printed lists, other than the possible problems.
const ListTable& TableOf(ReportKind kind);

}  // namespace marrowfen
