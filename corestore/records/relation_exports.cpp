/*
 * Answers questions about family links, and changes them, for callers that know records by number
 * and relations by code. The functions first check the code and that the record is live, then work
 * on the chains of the open database. Whatever follows a chain or edits a record runs inside
 * Reading or Changing, since a damaged chain or a forbidden link throws StoreError. Whether a
 * number means a person or a marriage depends on the relation, and differs between some of the
 * calls.
 */
#include <algorithm>

#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/records/library.h"
#include "corestore/records/ordinances.h"
#include "corestore/records/relations.h"

using namespace korveld;

namespace {

constexpr char kBadRelationType[] = "Bad Relation Type";

const RecordStore& Files() {
    return OpenDatabase().store;
}

// Any code other than father or husband gives the wife's words, so callers must sort out
// REL_CHILDREN themselves.
Role RoleOf(int16_t relation) {
    return relation == REL_FATHER || relation == REL_HUSBAND ? kHusband : kWife;
}

// Takes the codes as one unbroken range, so a code added between the two ends becomes linkable as
// well.
bool IsLinkable(int16_t relation) {
    return relation >= REL_FATHER && relation <= REL_CHILDREN;
}

// A link to an individual, which must lie within the file.
int32_t Person(int32_t rin) {
    // Zero passes, as it stands for nobody.
    if (rin > Files().individuals.Count()) throw StoreError(kInvalidPointer);
    return rin;
}

int32_t ParentOf(int32_t child, Role role) {
    const int32_t mrin = Files().individuals[child].parents;
    // Parents whose marriage is deleted count as no parents, even though the child's word still
    // names it.
    if (mrin == 0 || Files().marriages.ReadStatusByte(mrin) == kDeleted) return 0;
    return Files().marriages[mrin].*role.partner;
}

// A father or mother counts as 0 or 1. For REL_SPOUSES the person's marriages are counted, not the
// partners: three marriages give 3, even if one has no known partner.
int32_t CountRelated(int32_t n, int16_t relation) {
    if (relation == REL_CHILDREN) return static_cast<int32_t>(ChildChain(Files(), n).size());
    if (relation != REL_SPOUSES) return ParentOf(n, RoleOf(relation)) != 0;
    if (Files().individuals[n].status == '\0') return 0;
    return static_cast<int32_t>(MarriageChain(Files(), n).size());
}

// The limit in count holds for marriages and children. The other relations have a fixed length:
// two numbers for spouses, three for parents and one for the older sibling.
void ListRelated(int32_t n, int16_t relation, size_t count, int32_t* numbers) {
    const auto copy = [count](const std::vector<int32_t>& chain, auto to) {
        std::copy_n(chain.begin(), std::min(chain.size(), count), to);
    };
    if (relation == REL_MARRIAGES) {
        copy(MarriageChain(Files(), n), numbers);
    } else if (relation == REL_CHILDREN) {
        // The chain runs from the youngest up and is written backwards from the end of the array,
        // so the caller reads it oldest first. Children 9, 7, 4 with a count of 3 give 4, 7, 9.
        // With a count of 2 they give 7, 9, the two youngest.
        copy(ChildChain(Files(), n), std::reverse_iterator(numbers + count));
    } else if (relation == REL_SPOUSES) {
        const MarrFileRecord& marriage = Files().marriages[n];
        std::ranges::copy(std::array{Person(marriage.husband), Person(marriage.wife)}, numbers);
    } else if (relation == REL_PARENTS) {
        // The order is the parents' marriage, the father, the mother, with 0 for whoever is not
        // known.
        std::ranges::copy(
            std::array<int32_t, 3>{Files().individuals[n].parents, Person(ParentOf(n, kHusband)),
                                   Person(ParentOf(n, kWife))},
            numbers);
    } else {
        *numbers = Person(Files().individuals[n].olderSibling);
    }
}

// A child who has parents already stays in that family, whatever mrin says. If mrin is 0, the
// parent is linked to the family, which is made first where needed. If it is not 0, the marriage
// is taken to have its partners, and parent is not used. Child 12 without parents, parent 5 and
// mrin 0 give a new marriage that holds both.
int32_t SetParent(Database& database, int32_t child, int32_t parent, Role role, int32_t mrin) {
    database.store.individuals.RequireLive(child);
    int32_t family = database.store.individuals[child].parents;
    if (family == 0) {
        family = mrin != 0 ? mrin : database.AddMarriage();
        AddChildToMarriage(database.store, family, child);
    }
    if (mrin == 0) LinkPersonToMarriage(database.store, parent, family, role);
    return family;
}

// The relation says what the partner is to the person, so REL_WIFE puts the person in the
// husband's place. That happens just for a new marriage: in a given one the person is taken to be
// linked, and the partner alone is added.
int32_t SetPartner(Database& database, int32_t person, int32_t partner, int16_t relation,
                   int32_t mrin) {
    if (mrin == 0) {
        mrin = database.AddMarriage();
        LinkPersonToMarriage(database.store, person, mrin, relation == REL_WIFE ? kHusband : kWife);
    }
    LinkPersonToMarriage(database.store, partner, mrin, RoleOf(relation));
    return mrin;
}

// Returns the marriage in which the link was made.
int32_t SetRelation(Database& database, int32_t a, int32_t b, int16_t relation, int32_t mrin) {
    if (relation == REL_FATHER || relation == REL_MOTHER) {
        return SetParent(database, a, b, RoleOf(relation), mrin);
    }
    if (relation != REL_CHILDREN) return SetPartner(database, a, b, relation, mrin);
    // Here the family is mrin and the child is b, and a plays no part.
    AddChildToMarriage(database.store, mrin, b);
    return mrin;
}

bool IsLive(int32_t n, bool marriage) {
    return marriage ? Files().marriages.IsLive(n) : Files().individuals.IsLive(n);
}

// The live marriage that an ordinance query is about, or 0.
int32_t MarriageMeant(int32_t n, int16_t store) {
    // For a person the question is about their first marriage. With another store code, n itself
    // is taken as the marriage.
    if (store == STORE_INDIV) {
        n = Files().individuals.IsLive(n) ? int32_t{Files().individuals[n].firstMarriage} : 0;
    }
    return Files().marriages.IsLive(n) ? n : 0;
}

}  // namespace

int32_t DLLGETRELATIONCOUNT(int32_t n, int16_t relation, int16_t checkOption) {
    if (relation != REL_SPOUSES && relation != REL_CHILDREN && relation != REL_FATHER &&
        relation != REL_MOTHER) {
        return Refuse("DllGetRelationCount", kBadRelationType, -1);
    }
    // Children are counted for a marriage, and the other relations for a person.
    if (!IsLive(n, relation == REL_CHILDREN)) return -1;
    return Reading(-1, checkOption, [&] { return CountRelated(n, relation); });
}

int16_t DLLGETRELATION(int32_t n, int16_t relation, int32_t count, int32_t* numbers) {
    // REL_SPOUSES takes a marriage here and returns its two partners, whereas DLLGETRELATIONCOUNT
    // takes a person for the same code.
    const bool ofMarriage = relation == REL_SPOUSES || relation == REL_CHILDREN;
    if (!ofMarriage && relation != REL_MARRIAGES && relation != REL_PARENTS &&
        relation != REL_OLDERSIB) {
        return Refuse("DllGetRelation", "Bad Relation");
    }
    if (!numbers || !IsLive(n, ofMarriage)) return 0;
    return Reading(0, false, [&] {
        // A negative count becomes 0 first, as it would turn into a huge number when converted to
        // size_t.
        ListRelated(n, relation, std::max(count, 0), numbers);
        return 1;
    });
}

int32_t DLLSETRELATION(int32_t a, int32_t b, int16_t relation, int32_t mrin) {
    if (!IsLinkable(relation)) return Refuse("DllSetRelation", kBadRelationType, -1);
    return Changing(-1, [&](Database& database) {
        const int32_t family = SetRelation(database, a, b, relation, mrin);
        // The finished family is checked, because the new link may be what makes somebody their
        // own relative. The throw happens inside Changing, before the change is complete.
        if (family != 0) RequireNoOwnRelative(database.store, family);
        // The number tells the caller which marriage was used, which matters when it was made just
        // now. For a child the caller knew it beforehand.
        return relation == REL_CHILDREN ? 0 : family;
    });
}

int16_t DLLUNSETRELATION(int32_t a, int32_t b, int16_t relation) {
    if (!IsLinkable(relation)) return Refuse("DllUnSetRelation", kBadRelationType, -1);
    // Nobody is in a marriage that does not exist, so there is nothing to leave.
    const bool ofMarriage = relation != REL_FATHER && relation != REL_MOTHER;
    if (ofMarriage && !Files().marriages.IsLive(b)) return 0;
    return Changing(-1, [&](Database& database) {
        const Role role = RoleOf(relation);
        if (relation == REL_CHILDREN) {
            // The arguments are the other way round from partners' intuition: a is the child and b
            // the marriage.
            RemoveChildFromMarriage(database.store, b, a);
        } else if (relation == REL_FATHER || relation == REL_MOTHER) {
            // The parent leaves the marriage and the child stays in it, so brothers and sisters
            // lose that parent too. Without such a parent ParentOf gives 0, and nothing is done.
            RemoveMarriageFromPerson(database.store, ParentOf(a, role),
                                     database.store.individuals[a].parents, role);
        } else {
            RemoveMarriageFromPerson(database.store, a, b, role);
        }
        return 0;
    });
}

int16_t DLLUNLINKRIN(int32_t n, int16_t store) {
    if (store != STORE_INDIV && store != STORE_MARR) return 0;
    if (!IsLive(n, store == STORE_MARR)) return -1;
    return Changing(-1, [&](Database& database) {
        if (store == STORE_MARR) {
            UnlinkMarriage(database.store, n);
        } else {
            UnlinkIndividual(database.store, n);
            // A person's notes are emptied along with the links, while a marriage loses its links
            // alone.
            database.ReplaceNotes(n, database.store.individuals[n].notes, "");
        }
        return 0;
    });
}

int16_t DLLSETORDER(int32_t n, const int32_t* numbers, int16_t relation, int32_t count) {
    if (relation != REL_MARRIAGES && relation != REL_CHILDREN) {
        return Refuse("DllSetOrder", kBadRelationType);
    }
    if (!numbers || count < 0 || !IsLive(n, relation == REL_CHILDREN)) return 0;
    return Changing(0, [&](Database& database) {
        // For children n is a marriage and the numbers run from the oldest. For marriages n is a
        // person.
        const auto setOrder = relation == REL_CHILDREN ? SetChildOrder : SetMarriageOrder;
        setOrder(database.store, n, {numbers, static_cast<size_t>(count)});
        return 1;
    });
}

int16_t DLLHASPARENTS(int32_t rin) {
    return Files().individuals.IsLive(rin) && Files().individuals[rin].parents != 0;
}

int16_t DLLHASCHILDREN(int32_t n, int16_t store) {
    if ((store != STORE_INDIV && store != STORE_MARR) || !IsLive(n, store == STORE_MARR)) return 0;
    const auto hasChild = [](int32_t mrin) { return Files().marriages[mrin].youngestChild != 0; };
    // Following a person's marriages can throw on a damaged chain, so even this plain question
    // goes through Reading.
    return Reading(0, false, [&] {
        return store == STORE_MARR ? hasChild(n)
                                   : std::ranges::any_of(MarriageChain(Files(), n), hasChild);
    });
}

int16_t DLLISMARSEALED(int32_t n, int16_t store) {
    const int32_t mrin = MarriageMeant(n, store);
    return mrin != 0 && IsSealed(Files().marriages[mrin]);
}

int16_t DLLISCHILDORDDONE(int32_t n, int16_t store) {
    const int32_t mrin = MarriageMeant(n, store);
    return mrin != 0 && Reading(0, false, [&] { return AreChildOrdinancesDone(Files(), mrin); });
}
