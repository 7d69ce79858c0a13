// A repair rebuilds a broken chain from what the records still say, rather than cut it where it
// breaks.
#include "corestore/maintenance/chain_rebuild.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "corestore/records/links.h"
#include "corestore/records/relations.h"

namespace korveld {
namespace {

using Rins = std::vector<int32_t>;

// Where a record goes among the others of a rebuilt chain: by the date of its event, and by its
// number where there is no date.
struct Place {
    bool undated;
    uint32_t date;
    int32_t number;

    auto operator<=>(const Place&) const = default;
};

Place PlaceOf(const StoredEvent& event, int32_t number) {
    const uint8_t* bytes = event.date.date.bytes;
    // Year, month and day, without the qualifier.
    const uint32_t date = (uint32_t{bytes[0]} << 16 | uint32_t{bytes[1]} << 8 | bytes[2]) >> 2;
    return {date >> 10 == 0, date, number};
}

// Puts the members of a chain in order. Those that the chain still leads through from its head
// keep that order, and so do those that their own words still join to one another; each run of
// the others goes in where the place of its first says. The walks follow the words as the check
// found them, pass over records that are not members, and end where the chain ends or closes.
class ChainOrder {
public:
    ChainOrder(std::vector<int32_t> next, std::function<bool(int32_t)> isLive)
        : next_(std::move(next)), isLive_(std::move(isLive)) {}

    // `comesFirst` tells whether one member goes before another.
    Rins Order(const Rins& members, int32_t head,
               const std::function<bool(int32_t, int32_t)>& comesFirst) const {
        const std::set<int32_t> isMember(members.begin(), members.end());
        std::set<int32_t> taken;
        Rins walked;
        for (int32_t n = NextMember(head, isMember); n != 0 && taken.insert(n).second;
             n = NextMember(Next(n), isMember)) {
            walked.push_back(n);
        }
        Rins others;
        std::ranges::copy_if(members, std::back_inserter(others),
                             [&](int32_t n) { return !taken.contains(n); });
        std::ranges::sort(others, comesFirst);
        std::vector<Rins> runs = RunsOf(others, isMember, taken);
        std::ranges::stable_sort(runs, comesFirst, [](const Rins& run) { return run.front(); });
        return Merged(walked, runs, comesFirst);
    }

private:
    int32_t Next(int32_t n) const { return next_[n]; }

    // The members that the walk did not meet, in runs that their words still join. Each of them
    // leads to at most one, and is led to by at most one; a run starts where nothing leads, and
    // what is left are loops, begun at their first.
    std::vector<Rins> RunsOf(const Rins& others, const std::set<int32_t>& isMember,
                             std::set<int32_t>& taken) const {
        std::map<int32_t, int32_t> following;
        std::set<int32_t> led;
        for (const int32_t n : others) {
            const int32_t to = NextMember(Next(n), isMember);
            if (to != 0 && to != n && !taken.contains(to) && led.insert(to).second) {
                following[n] = to;
            }
        }
        std::vector<Rins> runs;
        for (const bool loops : {false, true}) {
            for (const int32_t first : others) {
                if (taken.contains(first) || (!loops && led.contains(first))) continue;
                Rins& run = runs.emplace_back();
                for (int32_t n = first; n != 0 && taken.insert(n).second;) {
                    run.push_back(n);
                    const auto to = following.find(n);
                    n = to == following.end() ? 0 : to->second;
                }
            }
        }
        return runs;
    }

    // Each run goes in before the first of the walked members that it comes before.
    static Rins Merged(const Rins& walked, const std::vector<Rins>& runs,
                       const std::function<bool(int32_t, int32_t)>& comesFirst) {
        Rins order;
        auto next = walked.begin();
        for (const Rins& run : runs) {
            for (; next != walked.end() && !comesFirst(run.front(), *next); ++next) {
                order.push_back(*next);
            }
            order.insert(order.end(), run.begin(), run.end());
        }
        order.insert(order.end(), next, walked.end());
        return order;
    }

    // The first member that the chain reaches from the word `n`, or 0.
    int32_t NextMember(int32_t n, const std::set<int32_t>& isMember) const {
        std::set<int32_t> passed;
        for (; n != 0 && isLive_(n) && !isMember.contains(n) && passed.insert(n).second;) {
            n = Next(n);
        }
        return n != 0 && isMember.contains(n) ? n : 0;
    }

    std::vector<int32_t> next_;
    std::function<bool(int32_t)> isLive_;
};

template <typename Record>
void SetWord(RecordFile<Record>& file, int32_t n, Word Record::*word, int32_t value) {
    if (file[n].*word != value) file.Edit(n).*word = value;
}

// First the places that nobody can hold are emptied, then the chains take back the empty places
// that they reach, and then each person's chain is laid anew through the marriages that name them.
class MarriageChainRebuild {
public:
    explicit MarriageChainRebuild(RecordStore& store)
        : people_(store.individuals), marriages_(store.marriages) {
        stored_.assign(1, MarrFileRecord{});
        for (int32_t mrin = 1; mrin <= marriages_.Count(); ++mrin) {
            stored_.push_back(marriages_[mrin]);
        }
        firsts_.assign(people_.Count() + 1, 0);
        roles_.assign(people_.Count() + 1, kHusband);
        firstNamed_.assign(people_.Count() + 1, std::nullopt);
        for (int32_t mrin = marriages_.Count(); mrin >= 1; --mrin) {
            const int32_t husband = CheckLink(marriages_[mrin].husband, people_);
            const int32_t wife = CheckLink(marriages_[mrin].wife, people_);
            if (!marriages_.IsLive(mrin) || husband == wife) continue;
            if (husband != 0) firstNamed_[husband] = kHusband;
            if (wife != 0) firstNamed_[wife] = kWife;
        }
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            if (people_.IsLive(rin))
                firsts_[rin] = CheckLink(people_[rin].firstMarriage, marriages_);
        }
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            const char sex = people_.IsLive(rin) ? people_[rin].status : '\0';
            if (sex == 'M' || sex == 'F') firstClaimedBy_[firsts_[rin]].insert(sex);
        }
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            if (!people_.IsLive(rin)) continue;
            roles_[rin] = RoleOf(rin);
        }
    }

    void Run() {
        for (const Role role : {kHusband, kWife}) Vacate(role);
        std::map<std::pair<int32_t, bool>, Rins> reachedBy;
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            if (!people_.IsLive(rin)) continue;
            for (const int32_t mrin : EmptyPlacesReached(rin)) {
                reachedBy[{mrin, roles_[rin].next == kHusband.next}].push_back(rin);
            }
        }
        for (const auto& [place, rins] : reachedBy) GiveBack(place.first, rins);
        std::vector<Rins> marriagesOf(people_.Count() + 1);
        for (int32_t mrin = 1; mrin <= marriages_.Count(); ++mrin) {
            for (const Role role : {kHusband, kWife}) {
                if (const int32_t rin = Partner(mrin, role)) marriagesOf[rin].push_back(mrin);
            }
        }
        for (const Role role : {kHusband, kWife}) {
            const ChainOrder chains(NextWords(role),
                                    [&](int32_t n) { return marriages_.IsLive(n); });
            for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
                if (!people_.IsLive(rin) || roles_[rin].next != role.next) continue;
                const int32_t head = MayStart(rin) ? firsts_[rin] : 0;
                Chain(rin, chains.Order(marriagesOf[rin], head, weddedFirst_), role);
            }
        }
        // A place left empty leads nowhere.
        for (int32_t mrin = 1; mrin <= marriages_.Count(); ++mrin) {
            for (const Role role : {kHusband, kWife}) {
                if (marriages_.IsLive(mrin) && marriages_[mrin].*role.partner == 0) {
                    SetWord(marriages_, mrin, role.next, 0);
                }
            }
        }
    }

private:
    bool Names(int32_t mrin, int32_t rin, Role role) const {
        return marriages_.IsLive(mrin) && marriages_[mrin].*role.partner == rin;
    }

    // Given by the first marriage, when it names them in one role; else by their sex. For somebody
    // of unknown sex, by the chain that leads on from there to a marriage of theirs; else by the
    // first marriage that names them in one place only; else by the place of their first
    // marriage that is empty, or that nobody else of known sex starts with.
    Role RoleOf(int32_t rin) const {
        const char sex = people_[rin].status;
        const int32_t first = firsts_[rin];
        const bool husband = Names(first, rin, kHusband);
        if (husband != Names(first, rin, kWife)) return husband ? kHusband : kWife;
        if (sex == 'M' || sex == 'F') return sex == 'F' ? kWife : kHusband;
        const bool asHusband = ChainReachesOwn(rin, kHusband);
        if (asHusband != ChainReachesOwn(rin, kWife)) return asHusband ? kHusband : kWife;
        if (firstNamed_[rin]) return *firstNamed_[rin];
        const bool noHusband = Names(first, 0, kHusband);
        if (noHusband != Names(first, 0, kWife)) return noHusband ? kHusband : kWife;
        const auto claimed = firstClaimedBy_.find(first);
        const bool byMan = claimed != firstClaimedBy_.end() && claimed->second.contains('M');
        const bool byWoman = claimed != firstClaimedBy_.end() && claimed->second.contains('F');
        return byMan && !byWoman ? kWife : kHusband;
    }

    // Whether the chain of that role, as it was found, leads from the first marriage to one that
    // names the person in that place.
    bool ChainReachesOwn(int32_t rin, Role role) const {
        std::set<int32_t> walked;
        for (int32_t mrin = firsts_[rin]; marriages_.IsLive(mrin) && walked.insert(mrin).second;
             mrin = CheckLink(stored_[mrin].*role.next, marriages_)) {
            if (Names(mrin, rin, role)) return true;
        }
        return false;
    }

    // The live person who holds the place, or 0.
    int32_t Partner(int32_t mrin, Role role) const {
        if (!marriages_.IsLive(mrin)) return 0;
        const int32_t rin = marriages_[mrin].*role.partner;
        return rin != 0 && roles_[rin].next == role.next ? rin : 0;
    }

    // Empties each place whose word names nobody who can hold it.
    void Vacate(Role role) {
        for (int32_t mrin = 1; mrin <= marriages_.Count(); ++mrin) {
            if (!marriages_.IsLive(mrin)) continue;
            const int32_t rin = CheckLink(marriages_[mrin].*role.partner, people_);
            if (!people_.IsLive(rin) || roles_[rin].next != role.next) {
                SetWord(marriages_, mrin, role.partner, 0);
            }
        }
    }

    bool MayStart(int32_t rin) const {
        const int32_t first = firsts_[rin];
        return Names(first, rin, roles_[rin]) || Names(first, 0, roles_[rin]);
    }

    // The empty places that the person's chain, as it was found, reaches before a marriage that
    // names somebody else.
    Rins EmptyPlacesReached(int32_t rin) const {
        Rins reached;
        if (!MayStart(rin)) return reached;
        const Role role = roles_[rin];
        const Role other = role.next == kHusband.next ? kWife : kHusband;
        std::set<int32_t> walked;
        for (int32_t mrin = firsts_[rin]; marriages_.IsLive(mrin) && walked.insert(mrin).second;
             mrin = CheckLink(stored_[mrin].*role.next, marriages_)) {
            if (Names(mrin, rin, role)) continue;
            if (!Names(mrin, 0, role)) break;
            if (marriages_[mrin].*other.partner != rin) reached.push_back(mrin);
        }
        return reached;
    }

    // Whether a marriage names the person in their place while their chain, as it was found,
    // does not reach it: then a word of the chain is damaged, and may lead anywhere.
    bool IsMisled(int32_t rin) const {
        const Role role = roles_[rin];
        std::set<int32_t> walked;
        for (int32_t mrin = firsts_[rin]; marriages_.IsLive(mrin) && walked.insert(mrin).second;) {
            mrin = CheckLink(stored_[mrin].*role.next, marriages_);
        }
        for (int32_t mrin = 1; mrin <= marriages_.Count(); ++mrin) {
            if (Names(mrin, rin, role) && !walked.contains(mrin)) return true;
        }
        return false;
    }

    // Gives an empty place back to the one whose chain reaches it; where several chains do, to
    // the first whose chain is not misled.
    void GiveBack(int32_t mrin, const Rins& reachedBy) {
        const auto holder = std::ranges::find_if(
            reachedBy, [&](int32_t rin) { return reachedBy.size() == 1 || !IsMisled(rin); });
        const int32_t rin = holder == reachedBy.end() ? reachedBy.front() : *holder;
        marriages_.Edit(mrin).*roles_[rin].partner = rin;
    }

    std::vector<int32_t> NextWords(Role role) const {
        std::vector<int32_t> next(stored_.size());
        for (size_t mrin = 1; mrin < stored_.size(); ++mrin) {
            next[mrin] = CheckLink(stored_[mrin].*role.next, marriages_);
        }
        return next;
    }

    void Chain(int32_t rin, const Rins& order, Role role) {
        SetWord(people_, rin, &IndivFileRecord::firstMarriage, order.empty() ? 0 : order.front());
        for (size_t at = 0; at < order.size(); ++at) {
            SetWord(marriages_, order[at], role.next, at + 1 < order.size() ? order[at + 1] : 0);
        }
    }

    RecordFile<IndivFileRecord>& people_;
    RecordFile<MarrFileRecord>& marriages_;
    std::vector<MarrFileRecord> stored_;  // As the check found them.
    std::vector<int32_t> firsts_;
    std::vector<Role> roles_;
    // The place in the first marriage that names them in one place only.
    std::vector<std::optional<Role>> firstNamed_;
    std::map<int32_t, std::set<char>>
        firstClaimedBy_;  // The known sexes that start with a marriage.
    std::function<bool(int32_t, int32_t)> weddedFirst_ = [this](int32_t a, int32_t b) {
        return PlaceOf(marriages_[a].marriage, a) < PlaceOf(marriages_[b].marriage, b);
    };
};

}  // namespace

void RebuildChildChains(RecordStore& store) {
    RecordFile<IndivFileRecord>& people = store.individuals;
    const RecordFile<MarrFileRecord>& marriages = store.marriages;
    const auto isLive = [&](int32_t rin) { return people.IsLive(rin); };
    const auto parentsOf = [&](int32_t rin) {
        const int32_t mrin = CheckLink(people[rin].parents, marriages);
        return marriages.IsLive(mrin) ? mrin : 0;
    };
    std::vector<int32_t> olderSiblings(people.Count() + 1);
    for (int32_t rin = 1; rin <= people.Count(); ++rin) {
        if (isLive(rin)) olderSiblings[rin] = CheckLink(people[rin].olderSibling, people);
    }

    std::vector<size_t> claimants(marriages.Count() + 1);
    for (int32_t rin = 1; rin <= people.Count(); ++rin) {
        if (isLive(rin)) ++claimants[parentsOf(rin)];
    }
    // The children whose marriage's chain, as it was found, reaches them.
    std::vector<bool> reachedByOwn(people.Count() + 1);
    for (int32_t mrin = 1; mrin <= marriages.Count(); ++mrin) {
        if (!marriages.IsLive(mrin)) continue;
        std::set<int32_t> walked;
        for (int32_t rin = CheckLink(marriages[mrin].youngestChild, people);
             isLive(rin) && walked.insert(rin).second; rin = olderSiblings[rin]) {
            if (parentsOf(rin) == mrin) reachedByOwn[rin] = true;
        }
    }
    for (int32_t mrin = 1; mrin <= marriages.Count(); ++mrin) {
        if (!marriages.IsLive(mrin)) continue;
        const MarrFileRecord& marriage = marriages[mrin];
        Rins walk;
        std::set<int32_t> walked;
        for (int32_t rin = CheckLink(marriage.youngestChild, people);
             isLive(rin) && walked.insert(rin).second; rin = olderSiblings[rin]) {
            // A child of another marriage ends the walk, unless that marriage's chain does not
            // reach it: then it is the child's word that is damaged, not this chain.
            const int32_t parents = parentsOf(rin);
            if (parents != 0 && parents != mrin) {
                if (reachedByOwn[rin]) break;
                continue;
            }
            walk.push_back(rin);
        }
        // A child without parents is taken back only where the chain vouches for it: a child of
        // the marriage follows it, or the walk met every child of the marriage. A damaged word
        // that leads out of the chain to somebody without parents makes nobody a child.
        const auto claims = [&](int32_t rin) { return parentsOf(rin) == mrin; };
        const auto lastClaim = std::ranges::find_if(walk.rbegin(), walk.rend(), claims).base();
        const bool metAll =
            static_cast<size_t>(std::ranges::count_if(walk, claims)) == claimants[mrin];
        for (auto at = walk.begin(); at != walk.end(); ++at) {
            const int32_t rin = *at;
            if (parentsOf(rin) != 0 || rin == marriage.husband || rin == marriage.wife) continue;
            if (at < lastClaim || metAll) people.Edit(rin).parents = mrin;
        }
    }

    std::vector<Rins> children(marriages.Count() + 1);
    for (int32_t rin = 1; rin <= people.Count(); ++rin) {
        if (!isLive(rin)) continue;
        const int32_t parents = parentsOf(rin);
        SetWord(people, rin, &IndivFileRecord::parents, parents);
        if (parents == 0) SetWord(people, rin, &IndivFileRecord::olderSibling, 0);
        children[parents].push_back(rin);
    }

    const ChainOrder chains(std::move(olderSiblings), isLive);
    const auto youngerFirst = [&](int32_t a, int32_t b) {
        return PlaceOf(people[a].birth, a) > PlaceOf(people[b].birth, b);
    };
    for (int32_t mrin = 1; mrin <= marriages.Count(); ++mrin) {
        if (!marriages.IsLive(mrin)) continue;
        const Rins order = chains.Order(
            children[mrin], CheckLink(marriages[mrin].youngestChild, people), youngerFirst);
        SetWord(store.marriages, mrin, &MarrFileRecord::youngestChild,
                order.empty() ? 0 : order.front());
        for (size_t at = 0; at < order.size(); ++at) {
            SetWord(people, order[at], &IndivFileRecord::olderSibling,
                    at + 1 < order.size() ? order[at + 1] : 0);
        }
    }
}

void RebuildMarriageChains(RecordStore& store) {
    MarriageChainRebuild(store).Run();
}

}  // namespace korveld
