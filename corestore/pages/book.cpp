/*
 * Files index entries for a book while it is gathered, stops it once it grows past a fixed size,
 * and finds where the person in a slot is told.
 */
#include "corestore/pages/book.h"

#include "corestore/layout/book_records.h"

namespace korveld {
namespace {

constexpr int32_t kMaxNodesAndPages = 14000;

}  // namespace

void Book::AddToIndex(int32_t rin, uint32_t number, const Place& place) {
    if (params.index) index.Add({rin, place.item, place.node}, number);
}

void Book::CheckSize(const char* title, int32_t pagesToCome) const {
    int32_t size = nodes.Count() + pages.Count();
    if (params.index && !params.countOnly) {
        // Two rows of a page are set aside, and the whole division drops a part-filled last page.
        size += index.Count() / (params.linesPerPage / kUnitsPerLine - 2) + pagesToCome;
    }
    if (size > kMaxNodesAndPages) throw BookTooLarge{title};
}

BookDupRec Book::DupRecOf(int32_t slot) const {
    const auto found = placeOfSlot.find(slot);
    if (found == placeOfSlot.end()) return {};
    const auto& [node, item] = found->second;
    const BookMention mention = MentionOf(nodes[node], item);
    return {mention.number, mention.generation, mention.pages, node, item};
}

}  // namespace korveld
