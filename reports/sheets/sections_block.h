// The other marriages and the notes of a family group record.
#pragma once

#include <vector>

#include "reports/sheets/form_canvas.h"

namespace marrowfen {

void DrawSections(const FormCanvas& form, int top, const std::vector<korveld::SectionLine>& lines);

// Both sections, empty, in equal parts of the place.
void DrawBlankSections(const FormCanvas& form, const FormRow& place);

}  // namespace marrowfen
