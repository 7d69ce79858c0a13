#pragma once

#include "reports/sheets/form_canvas.h"

namespace marrowfen {

struct ChildEntry {
    int number = 0;   // From 1.
    int32_t rin = 0;  // 0: a block to be filled in by hand.
    bool directLine = false;
};

// One child of a family group record: name, events, and first marriage.
void DrawChildBlock(const FormCanvas& form, const FormRow& place, const ChildEntry& child);

}  // namespace marrowfen
