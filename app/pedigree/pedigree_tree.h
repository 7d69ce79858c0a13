#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/model/family.h"

namespace marrowfen {

// Box 0 is the primary. The boxes of each generation are numbered from the top down.
inline constexpr int kGenerations = 5;
inline constexpr int kBoxCount = 31;
inline constexpr int kFirstOuterBox = 15;  // Of the fifth generation, which has the arrows.
inline constexpr int kNoBox = -1;

constexpr int FatherBox(int box) {
    return 2 * box + 1;
}
constexpr int MotherBox(int box) {
    return 2 * box + 2;
}
constexpr int ChildBox(int box) {
    return (box - 1) / 2;
}
constexpr bool IsFatherBox(int box) {
    return box % 2 == 1;
}
constexpr int FirstBoxOf(int generation) {
    return (1 << generation) - 1;
}

// The primary and four generations of ancestors. It reads no further than it shows, so a person
// who is his own ancestor merely appears again.
class PedigreeTree {
public:
    // Null empties the tree. The primary is at Level::Detail.
    void Build(IndividualPtr primary);
    // Reads the individual again in every box that holds it.
    void Update(int32_t rin);

    // Null, or 0, for an empty box.
    const CIndividual* At(int box) const { return boxes_[box].get(); }
    int32_t RinAt(int box) const { return At(box) ? At(box)->rin : 0; }
    // The marriage through which the pedigree reaches the box.
    int32_t MarriageAt(int box) const { return At(box) ? At(box)->detail->spouseMrin : 0; }

    // The box of the father, else of the mother; kNoBox when both are empty or out of sight.
    int FirstParentBox(int box) const;
    // Whether the box is of the fifth generation, and a parent is known beyond it.
    bool HasArrow(int box) const { return hasArrow_[box]; }
    // The RINs from the primary up to the box's child.
    std::vector<int32_t> PathTo(int box) const;

private:
    std::array<IndividualPtr, kBoxCount> boxes_;
    std::array<bool, kBoxCount> hasArrow_{};
};

}  // namespace marrowfen
