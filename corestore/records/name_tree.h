#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "corestore/records/record_file.h"

namespace korveld {

using NameFile = RecordFile<NameNode>;

inline constexpr int32_t kRootName = 1;

// Orders texts without regard to the case of a-z: below, at or above zero.
int CompareNames(std::string_view first, std::string_view second);

// The form in which a typed name is stored and looked up.
std::string NormalizeName(std::string_view text);

// Empty for 0 and for a number out of range.
std::string_view ReadNameText(const NameFile& names, int32_t number);

// Every name, place part and temple code is stored once, in a binary tree that is never rebalanced.
// The calls throw StoreError on a damaged tree.
class NameTree {
public:
    explicit NameTree(NameFile& names) : names_(names) {}

    // Gives an empty file its root and the few names that balance the first levels.
    void Plant();

    // The number of a normalised text; 0 when it is not stored.
    int32_t Find(std::string_view text);
    // The same, after adding the text if it is new. `respell` lets its letter case prevail.
    int32_t AddNameToFile(std::string_view text, bool respell);
    // For a text as it was typed; 0 for an empty one.
    int32_t Store(std::string_view text, bool respell);

    // To be called when the file has changed by other means.
    void Forget() { shortcuts_.reset(); }

private:
    struct Place {
        int32_t node;
        int side;  // 0: the text is there. Below or above 0: it belongs to the left or right.
    };
    struct NameLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return CompareNames(a, b) < 0;
        }
    };
    using Shortcuts = std::map<std::string, int32_t, NameLess>;

    Place FindName(std::string_view text);
    std::optional<Place> Descend(std::string_view text, int32_t mostSteps) const;
    Shortcuts ListInOrder() const;
    Place FindByShortcut(std::string_view text) const;
    int32_t AppendNode(std::string_view text);

    NameFile& names_;
    // Names that arrive in order make the tree a long list. Once it proves that deep, this stands
    // in for walking it. It stays empty for a damaged tree.
    std::optional<Shortcuts> shortcuts_;
};

}  // namespace korveld
