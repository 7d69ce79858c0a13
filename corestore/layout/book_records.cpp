/*
 * Follows an item's family, child and marriage indexes, which count from 1 and are 0 where unused,
 * down the node's records to the number, generation and pages by which that person or couple is
 * cited.
 */
#include "corestore/layout/book_records.h"

namespace korveld {

BookMention MentionOf(const BookNode& node, const BookItem& item) {
    if (item.family == 0) return {node.number, node.generation, node.pages, false};
    const BookFamilyRec& family = FamiliesIn(node)[item.family - 1];
    if (item.child == 0) return {node.number, node.generation, family.pages, true};
    const BookChildRec& child = ChildrenIn(family)[item.child - 1];
    if (item.marriage == 0) return {child.number, node.generation + 1, child.pages, false};
    return {child.number, node.generation + 1, FamiliesIn(child)[item.marriage - 1].pages, true};
}

}  // namespace korveld
