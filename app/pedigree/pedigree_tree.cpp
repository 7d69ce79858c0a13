/*
 * Fills the boxes from the primary outwards through the parents' marriages, then marks the outer
 * boxes that have a known parent beyond them. Build sets the shape of the tree. Update only swaps
 * in fresh records, so changed parents or arrows need a new Build.
 */
#include "app/pedigree/pedigree_tree.h"

#include <algorithm>

#include "corestore/shared/queries.h"

namespace marrowfen {
namespace {

bool HasKnownParent(const CIndividual& person) {
    if (person.detail->parentsMrin == 0) return false;
    const korveld::Couple parents = korveld::CoupleOf(person.detail->parentsMrin);
    return parents.husband != 0 || parents.wife != 0;
}

}  // namespace

void PedigreeTree::Build(IndividualPtr primary) {
    boxes_ = {std::move(primary)};
    // A child's number is lower than its parents', so box 1 is filled at box 0's turn and then
    // fills boxes 3 and 4.
    for (int box = 0; box < kFirstOuterBox; ++box) {
        if (!boxes_[box]) continue;
        LoadParents(*boxes_[box], Level::Detail);
        if (const MarriagePtr parents = boxes_[box]->ParentsMarriage()) {
            boxes_[FatherBox(box)] = parents->husband;
            boxes_[MotherBox(box)] = parents->wife;
        }
    }
    for (int box = kFirstOuterBox; box < kBoxCount; ++box) {
        hasArrow_[box] = boxes_[box] && HasKnownParent(*boxes_[box]);
    }
}

void PedigreeTree::Update(int32_t rin) {
    for (int box = 0; box < kBoxCount; ++box) {
        if (RinAt(box) != rin) continue;
        if (IndividualPtr fresh = LoadIndividual(rin, Level::Detail)) {
            // Read from the person still in the box, so this must come before the box is
            // overwritten.
            fresh->detail->spouseMrin = MarriageAt(box);
            boxes_[box] = std::move(fresh);
        }
    }
}

int PedigreeTree::FirstParentBox(int box) const {
    if (box >= kFirstOuterBox) return kNoBox;
    if (At(FatherBox(box))) return FatherBox(box);
    return At(MotherBox(box)) ? MotherBox(box) : kNoBox;
}

std::vector<int32_t> PedigreeTree::PathTo(int box) const {
    std::vector<int32_t> path;
    // Box 9 collects the RINs of boxes 4, 1 and 0, which are then reversed; box 0 gives an empty
    // path.
    for (; box > 0; box = ChildBox(box)) path.push_back(RinAt(ChildBox(box)));
    std::ranges::reverse(path);
    return path;
}

}  // namespace marrowfen
