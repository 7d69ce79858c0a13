// The part of the database that a list covers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

class QLineEdit;

namespace marrowfen {

struct FamilySettings;

// Stored record numbers, unless it is said that they are those shown.
struct RinRange {
    int32_t start = 0;
    int32_t end = 0;
};

// From the first live individual to the last.
RinRange WholeRinRange();
// The same, in the numbers that are shown.
RinRange DisplayedRinLimits(const FamilySettings& settings);
// Lengthens fields that would cut off the highest RIN as it is shown.
void MakeRoomForRins(std::initializer_list<QLineEdit*> edits, const FamilySettings& settings);

// Stored text. An empty start is the first name and an empty end the last, so that the range the
// dialog begins with holds every name, also those that begin with an accented capital, which
// sorts after "Z".
struct NameRange {
    std::string start;
    std::string end;

    // Sorts after every name that begins with `end`, and after every name when it is empty.
    std::string EndKey() const { return end + "~"; }
};

// These tell the user when the range ends before it starts.
bool IsInOrder(const RinRange& range);
bool IsInOrder(const NameRange& range);

}  // namespace marrowfen
