// The chains that join individuals and marriages: each person's marriages in order, and each
// marriage's children from the youngest up. Every call throws StoreError on a damaged chain.
#pragma once

#include <span>
#include <vector>

#include "corestore/records/record_store.h"

namespace korveld {

// The words of a marriage that belong to one of its partners.
struct Role {
    Word MarrFileRecord::*partner;
    Word MarrFileRecord::*next;
};

inline constexpr Role kHusband = {&MarrFileRecord::husband, &MarrFileRecord::husbandsNext};
inline constexpr Role kWife = {&MarrFileRecord::wife, &MarrFileRecord::wifesNext};

// Followed through the words of the role that the first marriage gives the person, whatever
// their sex says.
std::vector<int32_t> MarriageChain(const RecordStore& store, int32_t rin);
// Youngest first.
std::vector<int32_t> ChildChain(const RecordStore& store, int32_t mrin);

// These four do nothing for person 0. A place that is taken is vacated first, and linking
// somebody who is linked already changes nothing.
void LinkPersonToMarriage(RecordStore& store, int32_t rin, int32_t mrin, Role role);
void RemoveMarriageFromPerson(RecordStore& store, int32_t rin, int32_t mrin, Role role);
void AddChildToMarriage(RecordStore& store, int32_t mrin, int32_t child);
void RemoveChildFromMarriage(RecordStore& store, int32_t mrin, int32_t child);

// Throws when somebody in the marriage is their own spouse, or a child of their own.
void RequireNoOwnRelative(const RecordStore& store, int32_t mrin);

void UnlinkIndividual(RecordStore& store, int32_t rin);
void UnlinkMarriage(RecordStore& store, int32_t mrin);

void SetMarriageOrder(RecordStore& store, int32_t rin, std::span<const int32_t> mrins);
void SetChildOrder(RecordStore& store, int32_t mrin, std::span<const int32_t> oldestFirst);

}  // namespace korveld
