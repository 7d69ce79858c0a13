#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace trelox {

// The number under which the record with each cross-reference is stored.
class XrefIndex {
public:
    // False when the cross-reference is already defined: the first definition holds.
    bool Add(std::string_view xref, int32_t number) {
        return xref.empty() || numbers_.emplace(xref, number).second;
    }

    // 0 when it is not defined.
    int32_t Find(std::string_view xref) const {
        const auto found = numbers_.find(std::string(xref));
        return found != numbers_.end() ? found->second : 0;
    }

private:
    std::unordered_map<std::string, int32_t> numbers_;
};

}  // namespace trelox
