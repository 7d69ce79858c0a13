/*
 * Turns texts into record numbers of a binary tree kept in the names file. Lookups and insertions
 * below the root go through FindName, which returns the node that has the text, or the node and
 * side where it belongs. It walks the tree until a path proves longer than kDeepTree, then lists
 * all names in a sorted map and searches that instead. Insertions made here update both map and
 * file.
 */
#include "corestore/records/name_tree.h"

#include <vector>

#include "platform/text.h"

namespace korveld {
namespace {

constexpr int32_t kDeepTree = 64;
constexpr std::string_view kRootText = "NAME";
constexpr std::string_view kSeedNames[] = {"George", "Thomas", "David",
                                           "Joshua", "Paul",   "William"};

std::string_view TextOf(const NameNode& node) {
    return platform::FieldText(node.text).substr(0, MAX_NAME_LENGTH);
}

}  // namespace

int CompareNames(std::string_view first, std::string_view second) {
    const size_t common = std::min(first.size(), second.size());
    for (size_t i = 0; i < common; ++i) {
        // Bytes are compared unsigned, so those above 127 sort after ASCII on any platform.
        const int difference = static_cast<uint8_t>(platform::AsciiUpper(first[i])) -
                               static_cast<uint8_t>(platform::AsciiUpper(second[i]));
        if (difference != 0) return difference;
    }
    return static_cast<int>(first.size()) - static_cast<int>(second.size());
}

std::string NormalizeName(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    std::string name(text.substr(0, MAX_NAME_LENGTH));
    while (name.size() > 1 && name.back() == ' ') name.pop_back();
    // A leading blank or tab makes the inner ones go too: " New York" becomes "NewYork".
    if (!name.empty() && isSpace(name.front())) std::erase_if(name, isSpace);
    return name;
}

std::string_view ReadNameText(const NameFile& names, int32_t number) {
    return names.Holds(number) ? TextOf(names[number]) : std::string_view();
}

void NameTree::Plant() {
    AppendNode(kRootText);
    // In this order they fill three levels: NAME, then George and Thomas, then David, Joshua, Paul
    // and William.
    for (const std::string_view name : kSeedNames) AddNameToFile(name, false);
}

int32_t NameTree::Find(std::string_view text) {
    const Place place = FindName(text);
    return place.side == 0 ? place.node : 0;
}

int32_t NameTree::AddNameToFile(std::string_view text, bool respell) {
    const Place place = FindName(text);
    if (place.side == 0) {
        // Only letter case can differ here, so the node keeps its place in the tree and the map
        // needs no change.
        if (respell && TextOf(names_[place.node]) != text) {
            platform::SetField(names_.Edit(place.node).text, text);
        }
        return place.node;
    }
    const int32_t number = AppendNode(text);
    NameNode& parent = names_.Edit(place.node);
    (place.side < 0 ? parent.left : parent.right) = number;
    // An empty map stands for a damaged tree; a single entry would make FindName take it for the
    // full list.
    if (shortcuts_ && !shortcuts_->empty()) shortcuts_->emplace(text, number);
    return number;
}

int32_t NameTree::Store(std::string_view text, bool respell) {
    return text.empty() ? 0 : AddNameToFile(NormalizeName(text), respell);
}

int32_t NameTree::AppendNode(std::string_view text) {
    const int32_t number = names_.Append();
    platform::SetField(names_.Edit(number).text, text);
    return number;
}

NameTree::Place NameTree::FindName(std::string_view text) {
    if (!shortcuts_) {
        if (const std::optional<Place> place = Descend(text, kDeepTree)) return *place;
        shortcuts_ = ListInOrder();
    }
    if (!shortcuts_->empty()) return FindByShortcut(text);
    // A path with more nodes than the file has records must pass one of them twice.
    if (const std::optional<Place> place = Descend(text, names_.Count())) return *place;
    throw StoreError(kEndlessLoop);
}

std::optional<NameTree::Place> NameTree::Descend(std::string_view text, int32_t mostSteps) const {
    int32_t number = kRootName;
    for (int32_t step = 0; step < mostSteps; ++step) {
        const NameNode& node = names_[number];
        const int side = CompareNames(text, TextOf(node));
        const int32_t child = side < 0 ? node.left : node.right;
        if (side == 0 || child == 0) return Place{number, side};
        number = child;
    }
    return std::nullopt;
}

NameTree::Shortcuts NameTree::ListInOrder() const {
    Shortcuts listed;
    std::vector<int32_t> waiting;
    for (int32_t number = kRootName; number != 0 || !waiting.empty();) {
        for (; number != 0; number = names_[number].left) {
            if (!names_.Holds(number) || std::ssize(waiting) > names_.Count()) return {};
            waiting.push_back(number);
        }
        const NameNode& node = names_[waiting.back()];
        // Names must strictly rise. This finds misplaced nodes and also ends a loop, since a node
        // met again cannot sort after itself.
        if (!listed.empty() && CompareNames(listed.rbegin()->first, TextOf(node)) >= 0) return {};
        listed.emplace_hint(listed.end(), TextOf(node), waiting.back());
        waiting.pop_back();
        number = node.right;
    }
    return listed;
}

// A new text hangs from one of its two neighbours in order: from the one whose side is free.
NameTree::Place NameTree::FindByShortcut(std::string_view text) const {
    const auto after = shortcuts_->lower_bound(text);
    if (after != shortcuts_->end()) {
        if (CompareNames(after->first, text) == 0) return {after->second, 0};
        if (names_[after->second].left == 0) return {after->second, -1};
    }
    // With its left side taken, the following name has the preceding one at the right end of its
    // left branch, where the right side is free. In a newly planted tree "Kim" falls between
    // Joshua and NAME and goes to the right of Joshua.
    return {std::prev(after)->second, 1};
}

}  // namespace korveld
