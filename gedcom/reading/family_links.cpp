/*
 * Keeps each claim that an individual makes to a family until the family names that person in the
 * same role. Claims left over are listed in RIN order.
 */
#include "gedcom/reading/family_links.h"

namespace trelox {

void FamilyLinks::Claim(int32_t rin, Role role, const GedcomLine& line) {
    // A repeated claim keeps the first line.
    unconfirmed_.emplace(Link(rin, role, XrefIn(line.value)), line);
}

void FamilyLinks::Confirm(int32_t rin, Role role, std::string_view familyXref) {
    unconfirmed_.erase(Link(rin, role, familyXref));
}

void FamilyLinks::Forget(int32_t rin) {
    std::erase_if(unconfirmed_,
                  [rin](const auto& entry) { return std::get<int32_t>(entry.first) == rin; });
}

void FamilyLinks::ListUnconfirmed(GedcomImportLog& log) {
    for (const auto& [link, line] : unconfirmed_) {
        log.Write({line.Line(), {RecordNumber::Kind::Individual, std::get<int32_t>(link)}});
    }
    unconfirmed_.clear();
}

}  // namespace trelox
