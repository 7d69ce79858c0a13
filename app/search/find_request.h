#pragma once

#include <QString>
#include <cstdint>

#include "res/strings/common.h"

namespace marrowfen {

// What a chosen marriage is turned into.
enum FindResolve {
    FINDRESOLVE_MRIN,   // It stays a marriage.
    FINDRESOLVE_CHILD,  // Its first child, or else a spouse.
    FINDRESOLVE_SPOUSE  // The husband, or else the wife.
};

// What the Find dialog is opened for.
struct FindRequest {
    // The RIN or MRIN to start from. In name order, the browse list opens at that person's name.
    int32_t start = 0;
    bool marriageSelected = false;
    bool individualsAllowed = true;
    bool marriagesAllowed = true;
    bool browseAllowed = true;
    bool editAllowed = true;  // Edit and Delete in the browse list.
    FindResolve resolve = FINDRESOLVE_MRIN;
    QString kindWord = text::kIndividual;  // For the captions: "Find Individual".
};

}  // namespace marrowfen
