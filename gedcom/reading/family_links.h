#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "gedcom/reading/gedcom_line.h"
#include "gedcom/reading/import_log.h"

namespace trelox {

// The FAMS and FAMC lines of the individuals. Links are made from the family records, so one that
// its family does not name as well would be lost.
class FamilyLinks {
public:
    enum class Role { Partner, Child };

    void Claim(int32_t rin, Role role, const GedcomLine& line);
    void Confirm(int32_t rin, Role role, std::string_view familyXref);
    // Of somebody who was not stored after all.
    void Forget(int32_t rin);
    // Lists those that no family has confirmed, and forgets them.
    void ListUnconfirmed(GedcomImportLog& log);

private:
    using Link = std::tuple<int32_t, Role, std::string>;

    std::map<Link, KeptLine> unconfirmed_;
};

}  // namespace trelox
