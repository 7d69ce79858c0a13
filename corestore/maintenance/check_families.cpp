// The checks of each marriage's children and of each person's marriages. A repair rebuilds a
// broken chain from what the records still say, rather than cut it where it breaks.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "corestore/maintenance/checks.h"
#include "corestore/records/links.h"
#include "corestore/records/relations.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::Format;
using Rins = std::vector<int32_t>;

// By MRIN, the live individuals whose `link` names that marriage.
std::vector<Rins> ClaimantsOf(CheckRun& run, Word IndivFileRecord::*link) {
    const RecordStore& store = run.store;
    std::vector<Rins> claimants(store.marriages.Count() + 1);
    run.ShowDetail("Sorting...");
    for (int32_t rin = 1; rin <= store.individuals.Count(); ++rin) {
        if (!store.individuals.IsLive(rin)) continue;
        claimants[CheckLink(store.individuals[rin].*link, store.marriages)].push_back(rin);
    }
    return claimants;
}

bool ReportRins(CheckRun& run, const char* heading, int32_t mrin, const Rins& rins) {
    std::string finding = Format("%s %d:\n", heading, mrin);
    for (const int32_t rin : rins) finding += std::to_string(rin) + "  ";
    return run.ReportError(std::move(finding));
}

// Remembers which records one walk has met; the next walk starts afresh at no cost.
class Visits {
public:
    explicit Visits(const RecordFileBase& file) : walkOf_(file.Count() + 1) {}

    void StartWalk() { ++walk_; }
    bool Met(int32_t n) const { return walkOf_[n] == walk_; }
    void Meet(int32_t n) { walkOf_[n] = walk_; }

private:
    std::vector<int32_t> walkOf_;
    int32_t walk_ = 0;
};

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
    std::vector<int32_t> Order(const std::vector<int32_t>& members, int32_t head,
                               const std::function<bool(int32_t, int32_t)>& comesFirst) const {
        const std::set<int32_t> isMember(members.begin(), members.end());
        std::set<int32_t> taken;
        std::vector<int32_t> walked;
        for (int32_t n = NextMember(head, isMember); n != 0 && taken.insert(n).second;
             n = NextMember(Next(n), isMember)) {
            walked.push_back(n);
        }

        std::vector<int32_t> others;
        for (const int32_t n : members) {
            if (!taken.contains(n)) others.push_back(n);
        }
        std::ranges::sort(others, comesFirst);
        // Each of the others leads to at most one, and is led to by at most one.
        std::map<int32_t, int32_t> following;
        std::set<int32_t> led;
        for (const int32_t n : others) {
            const int32_t to = NextMember(Next(n), isMember);
            if (to != 0 && to != n && !taken.contains(to) && led.insert(to).second) {
                following[n] = to;
            }
        }
        // Runs start where nothing leads; what is left are loops, begun at their first.
        std::vector<std::vector<int32_t>> runs;
        for (const bool loops : {false, true}) {
            for (const int32_t first : others) {
                if (taken.contains(first) || (!loops && led.contains(first))) continue;
                std::vector<int32_t>& run = runs.emplace_back();
                for (int32_t n = first; n != 0 && taken.insert(n).second;) {
                    run.push_back(n);
                    const auto to = following.find(n);
                    n = to == following.end() ? 0 : to->second;
                }
            }
        }
        std::ranges::stable_sort(runs, comesFirst, [](const auto& run) { return run.front(); });

        std::vector<int32_t> order;
        auto next = walked.begin();
        for (const std::vector<int32_t>& run : runs) {
            for (; next != walked.end() && !comesFirst(run.front(), *next); ++next) {
                order.push_back(*next);
            }
            order.insert(order.end(), run.begin(), run.end());
        }
        order.insert(order.end(), next, walked.end());
        return order;
    }

private:
    int32_t Next(int32_t n) const { return next_[n]; }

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

// What ends the walk too soon; empty when nothing does.
std::string WalkChildren(const RecordStore& store, int32_t mrin, int32_t youngest, Visits& visits) {
    for (int32_t child = youngest; child != 0; child = store.individuals[child].olderSibling) {
        if (!store.individuals.Holds(child)) return "Bad children chain: Pointer out of range";
        if (!store.individuals.IsLive(child)) {
            return Format("Bad children chain: Chain contains a deleted individual (RIN %d)",
                          child);
        }
        if (visits.Met(child)) return "Bad children chain: Endless loop";
        if (store.individuals[child].parents != mrin) {
            return Format("Bad children chain: Dangling child (RIN %d)", child);
        }
        visits.Meet(child);
    }
    return "";
}

std::vector<std::string> ChildProblems(const RecordStore& store, int32_t mrin,
                                       const Rins& claimants, Visits& visits) {
    std::vector<std::string> problems;
    const bool live = store.marriages.IsLive(mrin);
    const int32_t youngest = live ? int32_t{store.marriages[mrin].youngestChild} : 0;
    visits.StartWalk();
    if (!live && !claimants.empty()) {
        problems.emplace_back("Has been deleted but contains a child chain");
    }
    if (youngest > store.individuals.Count()) {
        problems.emplace_back("Starting child in chain is out of range");
    } else if (std::string problem = WalkChildren(store, mrin, youngest, visits);
               !problem.empty()) {
        problems.push_back(std::move(problem));
    }
    if (!std::ranges::all_of(claimants, [&](int32_t rin) { return visits.Met(rin); })) {
        problems.emplace_back("Bad children chain");
    }
    return problems;
}

struct Partner {
    Role role;
    Role otherRole;
    const char* name;
    const char* capitalName;
    char sex;
    char wrongSex;
    const char* wrongSexName;
};

constexpr Partner kPartners[] = {{kHusband, kWife, "husband", "Husband", 'M', 'F', "female"},
                                 {kWife, kHusband, "wife", "Wife", 'F', 'M', "male"}};

// Finds what is wrong with the marriage chains. A repair leaves the chains alone until the round
// of checks has ended, so that a repair finds what a check finds; only a sex is set at once.
class PartnerCheck {
public:
    explicit PartnerCheck(CheckRun& run)
        : run_(run),
          people_(run.store.individuals),
          marriages_(run.store.marriages),
          visits_(marriages_) {}

    void StartRound() {
        stored_.assign(1, MarrFileRecord{});
        for (int32_t mrin = 1; mrin <= marriages_.Count(); ++mrin) {
            stored_.push_back(marriages_[mrin]);
        }
        toldLinks_.clear();
    }

    void CheckClaimants(int32_t mrin, Rins claimants) {
        std::erase_if(claimants, [&](int32_t rin) {
            return people_[rin].firstMarriage != mrin || rin == Holder(mrin, kHusband) ||
                   rin == Holder(mrin, kWife);
        });
        if (claimants.empty()) return;
        Found(
            ReportRins(run_, "The following RINs are dangling pointers to MRIN", mrin, claimants));
    }

    void CheckPartner(int32_t mrin, const Partner& partner) {
        const int32_t rin = Holder(mrin, partner.role);
        if (rin == 0) return;
        const bool looped = WalkMarriages(rin, partner);
        if (looped || !visits_.Met(mrin)) {
            const std::string text = Format("Has dangling %s (RIN %d)%s", partner.name, rin,
                                            looped ? " (Endless loop)" : "");
            return Found(run_.ReportError(kMrin, mrin, text));
        }
        if (people_[rin].status != partner.wrongSex) return;
        const std::string text = Format("%s (RIN %d ) is recorded as a %s", partner.capitalName,
                                        rin, partner.wrongSexName);
        if (!run_.ReportError(kMrin, mrin, text)) return;
        people_.Edit(rin).status = partner.sex;
        mended_ = true;
    }

    // Whether something is to be mended since the last call.
    bool TakeMended() { return std::exchange(mended_, false); }

private:
    void Found(bool repair) { mended_ = mended_ || repair; }

    int32_t Holder(int32_t mrin, Role role) const {
        return marriages_.IsLive(mrin) ? CheckLink(marriages_[mrin].*role.partner, people_) : 0;
    }

    // Nobody has a chain in both roles: each repair would undo the change of sex that the other
    // made.
    int32_t FirstMarriage(int32_t rin, const Partner& partner) const {
        const int32_t first = people_.IsLive(rin) ? int32_t{people_[rin].firstMarriage} : 0;
        if (!marriages_.IsLive(first)) return 0;
        if (Holder(first, partner.otherRole) != rin) return first;
        return Holder(first, partner.role) == rin && people_[rin].status != partner.wrongSex ? first
                                                                                             : 0;
    }

    // Returns whether the chain loops. A chain word that leads to a marriage that is not the
    // person's in this role is reported; past a deleted one the walk ends, past another's it goes
    // on with the next marriage of the person's own.
    bool WalkMarriages(int32_t rin, const Partner& partner) {
        visits_.StartWalk();
        for (int32_t mrin = FirstMarriage(rin, partner); mrin != 0;) {
            if (visits_.Met(mrin)) return true;
            visits_.Meet(mrin);
            const int32_t next = CheckLink(marriages_[mrin].*partner.role.next, marriages_);
            if (next == 0 || Holder(next, partner.role) == rin) {
                mrin = next;
                continue;
            }
            const bool deleted = !marriages_.IsLive(next);
            const std::string text =
                deleted ? Format("%s's other marriage pointer points to deleted MRIN %d",
                                 partner.capitalName, next)
                        : Format(
                              "%s's other marriage pointer points to MRIN %d, whose %s is not "
                              "RIN %d",
                              partner.capitalName, next, partner.name, rin);
            // A person's chain is walked once for each of their marriages, and finds the same
            // fault each time; it is reported once.
            if (toldLinks_.emplace(mrin, text).second) Found(run_.ReportError(kMrin, mrin, text));
            mrin = deleted ? 0 : NextOwn(next, rin, partner);
        }
        return false;
    }

    // From a marriage that is not the person's, the first one down its chain that is and that
    // this walk has not met; 0 when the chain ends, loops or reaches a deleted one first.
    int32_t NextOwn(int32_t mrin, int32_t rin, const Partner& partner) {
        for (; mrin != 0 && marriages_.IsLive(mrin) && !visits_.Met(mrin);
             mrin = CheckLink(stored_[mrin].*partner.role.next, marriages_)) {
            if (Holder(mrin, partner.role) == rin) return mrin;
            visits_.Meet(mrin);
        }
        return 0;
    }

    CheckRun& run_;
    RecordFile<IndivFileRecord>& people_;
    RecordFile<MarrFileRecord>& marriages_;
    Visits visits_;
    std::vector<MarrFileRecord> stored_;  // As the round found them.
    std::set<std::pair<int32_t, std::string>> toldLinks_;
    bool mended_ = false;
};

template <typename Record>
void SetWord(RecordFile<Record>& file, int32_t n, Word Record::*word, int32_t value) {
    if (file[n].*word != value) file.Edit(n).*word = value;
}

// Every live child whose word names a live marriage is in its chain afterwards, and nobody else
// is. A child that a marriage's chain reaches, and whose word names no live marriage, is given
// that marriage back, unless the chain has passed a child of another marriage first, or the child
// is one of the couple.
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

    for (int32_t mrin = 1; mrin <= marriages.Count(); ++mrin) {
        if (!marriages.IsLive(mrin)) continue;
        const MarrFileRecord& marriage = marriages[mrin];
        std::set<int32_t> walked;
        for (int32_t rin = CheckLink(marriage.youngestChild, people);
             isLive(rin) && walked.insert(rin).second; rin = olderSiblings[rin]) {
            const int32_t parents = parentsOf(rin);
            if (parents != 0 && parents != mrin) break;
            if (parents == 0 && rin != marriage.husband && rin != marriage.wife) {
                people.Edit(rin).parents = mrin;
            }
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

// Every marriage that names a live person in the role that their marriages give them is on their
// chain of that role afterwards, and no other. A marriage that names nobody who can take that
// place, while somebody's chain still reaches it, gets that person back, unless their chain has
// passed a marriage of somebody else's first, or they are the other partner.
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
        firstNamed_.assign(people_.Count() + 1, kHusband);
        for (int32_t mrin = marriages_.Count(); mrin >= 1; --mrin) {
            for (const Role role : {kWife, kHusband}) {
                const int32_t rin = CheckLink(marriages_[mrin].*role.partner, people_);
                if (rin != 0 && marriages_.IsLive(mrin)) firstNamed_[rin] = role;
            }
        }
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            if (!people_.IsLive(rin)) continue;
            firsts_[rin] = CheckLink(people_[rin].firstMarriage, marriages_);
            roles_[rin] = RoleOf(rin);
        }
    }

    void Run() {
        for (const Role role : {kHusband, kWife}) Vacate(role);
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            if (people_.IsLive(rin)) GiveBack(rin);
        }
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

    // Given by the first marriage, when it names them in one role; else by their sex; else, for
    // somebody of unknown sex, by the first marriage that names them.
    Role RoleOf(int32_t rin) const {
        const char sex = people_[rin].status;
        const int32_t first = firsts_[rin];
        const bool husband = Names(first, rin, kHusband);
        if (husband != Names(first, rin, kWife)) return husband ? kHusband : kWife;
        if (sex == 'M' || sex == 'F' || husband) return sex == 'F' ? kWife : kHusband;
        return firstNamed_[rin];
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

    // Walks the person's chain as it was found, and takes back each empty place that it reaches.
    void GiveBack(int32_t rin) {
        if (!MayStart(rin)) return;
        const Role role = roles_[rin];
        const Role other = role.next == kHusband.next ? kWife : kHusband;
        std::set<int32_t> walked;
        for (int32_t mrin = firsts_[rin]; marriages_.IsLive(mrin) && walked.insert(mrin).second;
             mrin = CheckLink(stored_[mrin].*role.next, marriages_)) {
            if (Names(mrin, rin, role)) continue;
            if (!Names(mrin, 0, role)) return;
            if (marriages_[mrin].*other.partner != rin) marriages_.Edit(mrin).*role.partner = rin;
        }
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
    std::vector<Role> firstNamed_;  // The place in the first marriage that names them.
    std::function<bool(int32_t, int32_t)> weddedFirst_ = [this](int32_t a, int32_t b) {
        return PlaceOf(marriages_[a].marriage, a) < PlaceOf(marriages_[b].marriage, b);
    };
};

}  // namespace

void CheckChildChains(CheckRun& run) {
    RecordStore& store = run.store;
    const std::vector<Rins> claimants = ClaimantsOf(run, &IndivFileRecord::parents);
    Visits visits(store.individuals);
    bool broken = false;
    for (int32_t mrin = 1; mrin <= store.marriages.Count(); ++mrin) {
        run.Step(mrin);
        const Rins& children = claimants[mrin];
        const std::vector<std::string> problems = ChildProblems(store, mrin, children, visits);
        if (problems.empty()) continue;
        broken = true;
        for (const std::string& problem : problems) run.ReportError(kMrin, mrin, problem);
        if (!children.empty()) {
            ReportRins(run, "The following RINs have a parents marriage pointer to MRIN", mrin,
                       children);
        }
    }
    if (broken && run.repair) RebuildChildChains(store);
}

// A repair rebuilds the chains once the marriages have all been checked, and the marriages are
// checked again, so that a second run finds nothing. The rebuilt chains hold no fault but a sex
// that the first marriage contradicts, which the next round sets; the third finds nothing.
void CheckMarriageChains(CheckRun& run) {
    PartnerCheck check(run);
    for (int round = 0; round < 3; ++round) {
        check.StartRound();
        const std::vector<Rins> claimants = ClaimantsOf(run, &IndivFileRecord::firstMarriage);
        for (int32_t mrin = 1; mrin <= run.store.marriages.Count(); ++mrin) {
            run.Step(mrin);
            check.CheckClaimants(mrin, claimants[mrin]);
            for (const Partner& partner : kPartners) check.CheckPartner(mrin, partner);
        }
        if (!check.TakeMended()) return;
        MarriageChainRebuild(run.store).Run();
    }
}

}  // namespace korveld
