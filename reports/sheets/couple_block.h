// The top of a family group record's page. On the blank form the family is an empty one.
#pragma once

#include "reports/sheets/form_canvas.h"

namespace marrowfen {

// The first page: husband and wife with their events and parents, and the children's heading.
void DrawCoupleBlock(const FormCanvas& form, const CMarriage& family);

// A later page: their names alone.
void DrawContinuationHeader(const FormCanvas& form, const CMarriage& family, bool childrenFollow);

}  // namespace marrowfen
