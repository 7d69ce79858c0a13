// Every word of an individual or a marriage that leads to another record.
#pragma once

#include <string>
#include <vector>

#include "corestore/records/record_store.h"

namespace korveld {

struct Link {
    Word& word;
    const RecordFileBase& target;
    const char* label;
    int part = 0;  // Of a place or of the given names, from 1.
};

template <size_t N>
void ForEachPart(Word (&words)[N], const RecordStore& store, const char* label, auto& visit) {
    for (int part = 1; Word & word : words) visit(Link{word, store.names, label, part++});
}

void ForEachLink(IndivFileRecord& record, const RecordStore& store, auto visit) {
    visit(Link{record.name.surname, store.names, "Surname"});
    ForEachPart(record.name.given, store, "Given Name", visit);
    visit(Link{record.name.title, store.names, "Title"});
    visit(Link{record.parents, store.marriages, "Parent's Marriage"});
    visit(Link{record.notes, store.notes, "Notes"});
    ForEachPart(record.birth.place, store, "Birth Place", visit);
    ForEachPart(record.christening.place, store, "Christening Place", visit);
    ForEachPart(record.death.place, store, "Death Place", visit);
    ForEachPart(record.burial.place, store, "Burial Place", visit);
    visit(Link{record.baptism.temple, store.names, "Baptism Temple"});
    visit(Link{record.endowment.temple, store.names, "Endowment Temple"});
    visit(Link{record.sealingToParents.temple, store.names, "Seal to Parent Temple"});
    visit(Link{record.olderSibling, store.individuals, "Older Sibling"});
    visit(Link{record.firstMarriage, store.marriages, "Marriage"});
}

void ForEachLink(MarrFileRecord& record, const RecordStore& store, auto visit) {
    visit(Link{record.husband, store.individuals, "Husband"});
    visit(Link{record.wife, store.individuals, "Wife"});
    ForEachPart(record.marriage.place, store, "Marriage Place", visit);
    visit(Link{record.sealing.temple, store.names, "Sealing Temple"});
    visit(Link{record.youngestChild, store.individuals, "Youngest Child"});
    visit(Link{record.husbandsNext, store.marriages, "Husband's Other Marriage"});
    visit(Link{record.wifesNext, store.marriages, "Wife's Other Marriage"});
}

// The link, or 0 when it leads beyond the file.
inline int32_t CheckLink(int32_t link, const RecordFileBase& target) {
    return link <= target.Count() ? link : 0;
}

// These clear the links that are out of range, in the caller's copy, and return their labels.
std::vector<std::string> CheckIndivLinks(IndivFileRecord& record, const RecordStore& store);
std::vector<std::string> CheckMarrLinks(MarrFileRecord& record, const RecordStore& store);

}  // namespace korveld
