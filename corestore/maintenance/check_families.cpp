// The checks of each marriage's children and of each person's marriages.
#include <algorithm>
#include <set>
#include <utility>

#include "corestore/maintenance/chain_rebuild.h"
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

}  // namespace

void CheckChildChains(CheckRun& run) {
    RecordStore& store = run.store;
    const std::vector<Rins> claimants = ClaimantsOf(run, &IndivFileRecord::parents);
    Visits visits(store.individuals);
    bool broken = false;
    // What was found is repaired even when the user stops the check part way, for the report
    // says so of it.
    const auto repairFound = [&] {
        if (broken && run.repair) RebuildChildChains(store);
    };
    try {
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
    } catch (const CheckStopped&) {
        repairFound();
        throw;
    }
    repairFound();
}

// A repair rebuilds the chains once the marriages have all been checked, and the marriages are
// checked again, so that a second run finds nothing. The rebuilt chains hold no fault but a sex
// that the first marriage contradicts, which the next round sets; the third finds nothing.
void CheckMarriageChains(CheckRun& run) {
    PartnerCheck check(run);
    for (int round = 0; round < 3; ++round) {
        check.StartRound();
        const std::vector<Rins> claimants = ClaimantsOf(run, &IndivFileRecord::firstMarriage);
        try {
            for (int32_t mrin = 1; mrin <= run.store.marriages.Count(); ++mrin) {
                run.Step(mrin);
                check.CheckClaimants(mrin, claimants[mrin]);
                for (const Partner& partner : kPartners) check.CheckPartner(mrin, partner);
            }
        } catch (const CheckStopped&) {
            // As for the children.
            if (check.TakeMended()) RebuildMarriageChains(run.store);
            throw;
        }
        if (!check.TakeMended()) return;
        RebuildMarriageChains(run.store);
    }
}

}  // namespace korveld
