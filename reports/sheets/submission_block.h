#pragma once

#include <string_view>

#include "reports/sheets/form_canvas.h"

namespace marrowfen {

// The foot of a family group record's first page: who prepared it and when, and, where ordinances
// are shown, what is to be done with the names.
void DrawSubmissionBlock(const FormCanvas& form, const FormRow& place, const Submitter& submitter,
                         std::string_view datePrepared);

}  // namespace marrowfen
