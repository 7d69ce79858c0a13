/*
 * Clears the links of a record that lead beyond the end of their target file and returns the
 * labels of those cleared, with one routine for both record types.
 */
#include "corestore/records/links.h"

namespace korveld {
namespace {

std::vector<std::string> ClearBadLinks(auto& record, const RecordStore& store) {
    std::vector<std::string> labels;
    ForEachLink(record, store, [&labels](const Link& link) {
        if (CheckLink(link.word, link.target) == link.word) return;
        link.word = 0;
        // Part 0 means a link without parts; the third birth place gives "Birth Place3".
        labels.push_back(link.label + (link.part ? std::to_string(link.part) : ""));
    });
    return labels;
}

}  // namespace

std::vector<std::string> CheckIndivLinks(IndivFileRecord& record, const RecordStore& store) {
    return ClearBadLinks(record, store);
}

std::vector<std::string> CheckMarrLinks(MarrFileRecord& record, const RecordStore& store) {
    return ClearBadLinks(record, store);
}

}  // namespace korveld
