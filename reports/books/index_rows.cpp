/*
 * Reads consecutive index entries from the store and marks which cells differ from the row above,
 * stopping early when the entries run out.
 */
#include "reports/books/index_rows.h"

namespace marrowfen {

std::vector<IndexRow> IndexRowsFrom(int32_t first, int count) {
    std::vector<IndexRow> rows;
    // Starts empty on every call, so a page's first row shows its name even if the person
    // continues from the previous page.
    IndexRow above = {};
    for (int row = 0; row < count; ++row) {
        const BookIndexRec* entry = GETAHNENMODIDX(first + row);
        if (!entry) break;
        const BookNode& node = *GETAHNENMODNODE(entry->node);
        const korveld::BookMention mention = korveld::MentionOf(node, entry->item);
        const bool newName = entry->rin != above.rin;
        const bool newNumber =
            mention.number != above.mention.number || mention.isSpouse != above.mention.isSpouse;
        above = {entry->rin, mention, node.number, newName, newName || newNumber};
        rows.push_back(above);
    }
    return rows;
}

}  // namespace marrowfen
