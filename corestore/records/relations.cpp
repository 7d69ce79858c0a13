/*
 * Edits the linked lists that run through the records by number, with 0 as the end. A person's
 * marriages start at firstMarriage and go on through husbandsNext or wifesNext, and a marriage's
 * children start at youngestChild and go on through olderSibling. The links are kept from both
 * sides, as a marriage names its partners and a child its parents, so a record is taken out of its
 * old chain before it joins another. The calls may throw after some words are written, and leave
 * it to the caller to take those back.
 */
#include "corestore/records/relations.h"

#include <algorithm>
#include <set>

namespace korveld {
namespace {

constexpr auto kOlderSibling = &IndivFileRecord::olderSibling;

// Any status but 'M' gives the wife's role, an unknown sex included.
Role RoleBySex(const IndivFileRecord& person) {
    return person.status == 'M' ? kHusband : kWife;
}

// The role that the person's marriages really give, which a wrong or unknown sex would hide.
Role RoleHeld(const RecordStore& store, int32_t rin) {
    const IndivFileRecord& person = store.individuals[rin];
    // Without a live first marriage there is nothing to go by but the sex. With one, its words
    // decide: a person marked as a woman who stands as husband in it is followed through
    // husbandsNext.
    if (!store.marriages.IsLive(person.firstMarriage)) return RoleBySex(person);
    const MarrFileRecord& first = store.marriages[person.firstMarriage];
    if (first.husband == rin) return kHusband;
    return first.wife == rin ? kWife : RoleBySex(person);
}

std::vector<int32_t> ChainInRole(const RecordStore& store, int32_t rin, Role role) {
    return store.marriages.Chain(store.individuals[rin].firstMarriage, role.next);
}

bool Contains(const std::vector<int32_t>& chain, int32_t number) {
    return std::ranges::find(chain, number) != chain.end();
}

// Closes the chain over one of its members. `head` gives the word that starts the chain.
template <typename Record>
void Bypass(RecordFile<Record>& file, const std::vector<int32_t>& chain, int32_t member,
            Word Record::*next, auto head) {
    // In the chain 9, 7, 4, taking out 7 makes 9 point to 4, and taking out 9 makes the head 7. A
    // number that is not in the chain changes nothing. The member's own word is left for the
    // caller to clear, and head is called just when the first member goes.
    const auto found = std::ranges::find(chain, member);
    if (found == chain.end()) return;
    (found == chain.begin() ? head() : file.Edit(*(found - 1)).*next) = file[member].*next;
}

void BypassMarriage(RecordStore& store, int32_t rin, int32_t mrin, Role role) {
    // A person whose chain runs through the other role's words has no link here to close. The two
    // roles differ in next, so comparing that word is enough.
    if (!store.individuals.IsLive(rin) || RoleHeld(store, rin).next != role.next) return;
    Bypass(store.marriages, ChainInRole(store, rin, role), mrin, role.next,
           [&]() -> Word& { return store.individuals.Edit(rin).firstMarriage; });
}

void BypassChild(RecordStore& store, int32_t mrin, int32_t child) {
    if (!store.marriages.IsLive(mrin)) return;
    Bypass(store.individuals, ChildChain(store, mrin), child, kOlderSibling,
           [&]() -> Word& { return store.marriages.Edit(mrin).youngestChild; });
}

void Vacate(RecordStore& store, int32_t mrin, Role role) {
    // The chain must be closed before the words are cleared, because it is followed through next,
    // and the partner word helps to tell the person's role.
    BypassMarriage(store, store.marriages[mrin].*role.partner, mrin, role);
    MarrFileRecord& marriage = store.marriages.Edit(mrin);
    marriage.*role.partner = 0;
    marriage.*role.next = 0;
}

void LeaveParents(RecordStore& store, int32_t child) {
    // Comes first for the same reason: once olderSibling is 0, the older children could no longer
    // be reached past this one.
    BypassChild(store, store.individuals[child].parents, child);
    IndivFileRecord& person = store.individuals.Edit(child);
    person.parents = 0;
    person.olderSibling = 0;
}

// Chains the members in the order given and returns the first.
template <typename Record>
int32_t Rechain(RecordFile<Record>& file, const std::vector<int32_t>& members, Word Record::*next) {
    // A number given twice would make the chain run in a circle. It is caught before the first
    // record is edited.
    if (std::set(members.begin(), members.end()).size() != members.size()) {
        throw StoreError(kEndlessLoop);
    }
    // Working from the back, each member is given the number that follows it. For 4, 7, 9 the
    // words become 9 to 0, 7 to 9 and 4 to 7, and 4 is returned. An empty list returns 0.
    int32_t following = 0;
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        file.RequireLive(*member);
        file.Edit(*member).*next = following;
        following = *member;
    }
    return following;
}

}  // namespace

std::vector<int32_t> MarriageChain(const RecordStore& store, int32_t rin) {
    return ChainInRole(store, rin, RoleHeld(store, rin));
}

std::vector<int32_t> ChildChain(const RecordStore& store, int32_t mrin) {
    return store.individuals.Chain(store.marriages[mrin].youngestChild, kOlderSibling);
}

void LinkPersonToMarriage(RecordStore& store, int32_t rin, int32_t mrin, Role role) {
    if (rin <= 0) return;
    store.individuals.RequireLive(rin);
    store.marriages.RequireLive(mrin);
    // A person has one chain, and it runs through the words of one role.
    if (store.individuals[rin].firstMarriage != 0 && RoleHeld(store, rin).next != role.next) {
        throw StoreError("A person cannot be both a husband and a wife.");
    }
    const std::vector<int32_t> chain = ChainInRole(store, rin, role);
    if (!Contains(chain, mrin)) {
        // Puts out whoever held the place and sets the marriage's next word to 0, so that it can
        // become the end of this person's chain.
        Vacate(store, mrin, role);
        if (chain.empty()) {
            store.individuals.Edit(rin).firstMarriage = mrin;
        } else {
            // The new marriage goes last: with marriages 3 and 8, linking 5 makes 8 point to 5.
            // The last one is edited, so it must be live.
            store.marriages.RequireLive(chain.back());
            store.marriages.Edit(chain.back()).*role.next = mrin;
        }
    }
    store.marriages.Edit(mrin).*role.partner = rin;
}

void RemoveMarriageFromPerson(RecordStore& store, int32_t rin, int32_t mrin, Role role) {
    if (rin <= 0) return;
    store.marriages.RequireLive(mrin);
    // Vacate closes the chain of whoever the marriage names. This person's chain is closed
    // separately, in case the marriage names somebody else.
    BypassMarriage(store, rin, mrin, role);
    Vacate(store, mrin, role);
}

void AddChildToMarriage(RecordStore& store, int32_t mrin, int32_t child) {
    if (child <= 0) return;
    store.individuals.RequireLive(child);
    store.marriages.RequireLive(mrin);
    if (!Contains(ChildChain(store, mrin), child)) {
        LeaveParents(store, child);
        // The child goes in at the head, as the youngest. With children 7, 4, adding 9 makes 9
        // point to 7 before the head becomes 9; the other order would lose 7.
        store.individuals.Edit(child).olderSibling = store.marriages[mrin].youngestChild;
        store.marriages.Edit(mrin).youngestChild = child;
    }
    // Set even when the child was in the chain already, so that the child's word agrees with it.
    store.individuals.Edit(child).parents = mrin;
}

void RemoveChildFromMarriage(RecordStore& store, int32_t mrin, int32_t child) {
    if (child <= 0) return;
    store.individuals.RequireLive(child);
    // Takes the child out of the given marriage's chain, and LeaveParents then does the same for
    // the marriage that the child names, which may be another.
    BypassChild(store, mrin, child);
    LeaveParents(store, child);
}

void RequireNoOwnRelative(const RecordStore& store, int32_t mrin) {
    const MarrFileRecord& marriage = store.marriages[mrin];
    const std::vector<int32_t> children = ChildChain(store, mrin);
    const auto isChild = [&](int32_t partner) {
        return partner != 0 && Contains(children, partner);
    };
    // Two empty places are both 0, and must not pass for one person married to themselves.
    if ((marriage.husband != 0 && marriage.husband == marriage.wife) || isChild(marriage.husband) ||
        isChild(marriage.wife)) {
        throw StoreError("A person cannot be their own parent, child or spouse.");
    }
}

void UnlinkIndividual(RecordStore& store, int32_t rin) {
    LeaveParents(store, rin);
    // The role and the chain are read before the loop, since vacating a marriage changes the words
    // that both depend on.
    const Role role = RoleHeld(store, rin);
    for (const int32_t mrin : ChainInRole(store, rin, role)) {
        // A marriage that names somebody else in this place keeps that partner.
        if (store.marriages.IsLive(mrin) && store.marriages[mrin].*role.partner == rin) {
            Vacate(store, mrin, role);
        }
    }
    store.individuals.Edit(rin).firstMarriage = 0;
}

void UnlinkMarriage(RecordStore& store, int32_t mrin) {
    const std::vector<int32_t> children = ChildChain(store, mrin);
    // The list is copied and the head cleared first, so that LeaveParents finds an empty chain and
    // has no brothers or sisters to join up again.
    store.marriages.Edit(mrin).youngestChild = 0;
    for (const int32_t child : children) {
        // A child who names another marriage as parents keeps those links.
        if (store.individuals[child].parents == mrin) LeaveParents(store, child);
    }
    Vacate(store, mrin, kHusband);
    Vacate(store, mrin, kWife);
}

void SetMarriageOrder(RecordStore& store, int32_t rin, std::span<const int32_t> mrins) {
    // The list ends at the first 0, so a caller may pass a longer array filled up with zeros. A
    // list that starts with 0 changes nothing.
    const std::vector<int32_t> order(mrins.begin(), std::ranges::find(mrins, 0));
    if (order.empty()) return;
    // The role is taken while firstMarriage still names the old first marriage.
    const int32_t first = Rechain(store.marriages, order, RoleHeld(store, rin).next);
    store.individuals.Edit(rin).firstMarriage = first;
}

void SetChildOrder(RecordStore& store, int32_t mrin, std::span<const int32_t> oldestFirst) {
    if (oldestFirst.empty()) return;
    // The chain starts with the youngest, so the list is turned round: 4, 7, 9 is chained as 9, 7,
    // 4, and 9 becomes youngestChild.
    const std::vector<int32_t> order(oldestFirst.rbegin(), oldestFirst.rend());
    const int32_t youngest = Rechain(store.individuals, order, kOlderSibling);
    store.marriages.Edit(mrin).youngestChild = youngest;
}

}  // namespace korveld
