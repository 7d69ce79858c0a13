#pragma once

#include <cstdint>
#include <vector>

#include "gedcom/shared/status_dialog.h"

namespace trelox {

// The marks of the records that an export is to hold. What a mark means is the caller's affair;
// the dialog shows how many records have one. `which` is TMPREC_MARR or TMPREC_INDIV.
class SelectionMarks {
public:
    explicit SelectionMarks(StatusDialog& dialog) : dialog_(dialog) {}

    void Begin(int32_t highestRin, int32_t highestMrin);
    // True once after Begin.
    bool End();

    // False for a number out of range.
    bool Mark(int16_t which, int32_t number, uint8_t mark);
    uint8_t MarkOf(int16_t which, int32_t number) const;

private:
    struct Marks {
        std::vector<uint8_t> byNumber;
        int32_t count = 0;

        bool Holds(int32_t number) const { return number >= 0 && number < std::ssize(byNumber); }
    };

    StatusDialog& dialog_;
    Marks individuals_;
    Marks marriages_;
    bool selecting_ = false;
};

}  // namespace trelox
