// Joining people to a family and taking them out again. These functions ask their own questions
// and give their own reasons for refusing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/family/family_group.h"

namespace marrowfen {

struct FamilySettings;

enum class MarriageFilter { All, WithoutSpouse };

// Lets the user pick among a person's marriages. Returns 0 for none of them.
using MarriageChooser = std::function<int32_t(int32_t rin, MarriageFilter filter)>;

// Whether the place can be filled at all. Ask before the user types anything in.
// FamilyRole::Primary stands here for the first partner of a marriage that has none.
bool MayAdd(const FamilyGroup& family, FamilyRole role);

// 'M', 'F', or 0 for either.
char SexFor(const FamilyGroup& family, FamilyRole role);
// The surname that the newcomer most likely has; empty for none.
std::string SurnameFor(const FamilyGroup& family, FamilyRole role);

// Whether somebody who is already in the database may take the place.
bool CheckLinkCandidate(const FamilyGroup& family, FamilyRole role, int32_t rin);

struct Link {
    int32_t mrin = 0;    // The marriage that was joined.
    bool isNew = false;  // New to this family, so that its date and place are worth asking for.
};

std::optional<Link> LinkRelative(const FamilyGroup& family, FamilyRole role, int32_t rin,
                                 const MarriageChooser& chooseMarriage);

// False when nothing was changed.
bool UnlinkRelative(const FamilyGroup& family, FamilyRole role, int32_t rin,
                    const FamilySettings& settings);

}  // namespace marrowfen
