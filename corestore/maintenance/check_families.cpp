// The checks of each marriage's children and of each person's marriages.
#include <algorithm>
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

class PartnerCheck {
public:
    explicit PartnerCheck(CheckRun& run)
        : run_(run),
          people_(run.store.individuals),
          marriages_(run.store.marriages),
          visits_(marriages_) {
        stored_.reserve(marriages_.Count() + 1);
        for (int32_t mrin = 0; mrin <= marriages_.Count(); ++mrin) {
            stored_.push_back(mrin == 0 ? MarrFileRecord{} : marriages_[mrin]);
        }
    }

    void CheckClaimants(int32_t mrin, Rins claimants) {
        std::erase_if(claimants, [&](int32_t rin) {
            return people_[rin].firstMarriage != mrin || rin == Holder(mrin, kHusband) ||
                   rin == Holder(mrin, kWife);
        });
        if (claimants.empty()) return;
        if (!ReportRins(run_, "The following RINs are dangling pointers to MRIN", mrin, claimants))
            return;
        for (const int32_t rin : claimants) people_.Edit(rin).firstMarriage = 0;
        mended_ = true;
    }

    void CheckPartner(int32_t mrin, const Partner& partner) {
        const int32_t rin = Holder(mrin, partner.role);
        if (rin == 0) return;
        const bool looped = WalkMarriages(rin, partner);
        if (looped || !visits_.Met(mrin)) return ReportDangling(mrin, rin, partner, looped);
        if (people_[rin].status != partner.wrongSex) return;
        const std::string text = Format("%s (RIN %d ) is recorded as a %s", partner.capitalName,
                                        rin, partner.wrongSexName);
        if (!run_.ReportError(kMrin, mrin, text)) return;
        people_.Edit(rin).status = partner.sex;
        mended_ = true;
    }

    // Whether something was mended since the last call.
    bool TakeMended() { return std::exchange(mended_, false); }

private:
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
    // person's in this role is put right on the way: past a deleted one the chain ends, past
    // another's it goes on with the next marriage of the person's own.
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
            const int32_t own = deleted ? 0 : NextOwn(next, rin, partner);
            const std::string text =
                deleted ? Format("%s's other marriage pointer points to deleted MRIN %d",
                                 partner.capitalName, next)
                        : Format(
                              "%s's other marriage pointer points to MRIN %d, whose %s is not "
                              "RIN %d",
                              partner.capitalName, next, partner.name, rin);
            if (ReportLink(mrin, text)) {
                marriages_.Edit(mrin).*partner.role.next = own;
                mended_ = true;
            }
            mrin = own;
        }
        return false;
    }

    // From a marriage that is not the person's, the first one down its chain that is and that
    // this walk has not met; 0 when the chain ends, loops or reaches a deleted one first. Cutting
    // the chain short of it would leave that marriage with a partner who is not linked to it. The
    // chain is followed as it was stored: the other's own walk may have cut it already.
    int32_t NextOwn(int32_t mrin, int32_t rin, const Partner& partner) {
        for (; mrin != 0 && marriages_.IsLive(mrin) && !visits_.Met(mrin);
             mrin = CheckLink(stored_[mrin].*partner.role.next, marriages_)) {
            if (Holder(mrin, partner.role) == rin) return mrin;
            visits_.Meet(mrin);
        }
        return 0;
    }

    // A check alone walks a person's chain once for each of their marriages, and finds the same
    // fault each time; it is reported once. A repair mends it the first time.
    bool ReportLink(int32_t mrin, const std::string& text) {
        if (!run_.repair && !toldLinks_.emplace(mrin, text).second) return false;
        return run_.ReportError(kMrin, mrin, text);
    }

    void ReportDangling(int32_t mrin, int32_t rin, const Partner& partner, bool looped) {
        const std::string text = Format("Has dangling %s (RIN %d)%s", partner.name, rin,
                                        looped ? " (Endless loop)" : "");
        if (!run_.ReportError(kMrin, mrin, text)) return;
        MarrFileRecord& marriage = marriages_.Edit(mrin);
        marriage.*partner.role.partner = 0;
        marriage.*partner.role.next = 0;
        if (looped) people_.Edit(rin).firstMarriage = 0;
        mended_ = true;
    }

    CheckRun& run_;
    RecordFile<IndivFileRecord>& people_;
    RecordFile<MarrFileRecord>& marriages_;
    Visits visits_;
    std::vector<MarrFileRecord> stored_;  // As the check found them.
    std::set<std::pair<int32_t, std::string>> toldLinks_;
    bool mended_ = false;
};

}  // namespace

void CheckChildChains(CheckRun& run) {
    RecordStore& store = run.store;
    const std::vector<Rins> claimants = ClaimantsOf(run, &IndivFileRecord::parents);
    Visits visits(store.individuals);
    for (int32_t mrin = 1; mrin <= store.marriages.Count(); ++mrin) {
        run.Step(mrin);
        const Rins& children = claimants[mrin];
        const std::vector<std::string> problems = ChildProblems(store, mrin, children, visits);
        if (problems.empty()) continue;
        for (const std::string& problem : problems) run.ReportError(kMrin, mrin, problem);
        if (!children.empty()) {
            ReportRins(run, "The following RINs have a parents marriage pointer to MRIN", mrin,
                       children);
        }
        if (!run.repair) continue;
        store.marriages.Edit(mrin).youngestChild = 0;
        for (const int32_t child : children) {
            store.individuals.Edit(child).parents = 0;
            store.individuals.Edit(child).olderSibling = 0;
        }
    }
}

// A mend changes the chains that other marriages are walked along, before or after it. The
// marriages are checked again until a round mends nothing, so that a second run finds nothing.
// Husband and wife words are only ever cleared. Every other mend, with the same husbands and
// wives, clears a first-marriage word or a chain word that leads to a deleted marriage, or leads
// a chain word that names a marriage not its holder's to one that is, and so leaves fewer such
// words; or it sets a sex. Only a person whose first marriage is not theirs is walked in both
// roles, and that link is cleared in the same round, so the rounds end.
void CheckMarriageChains(CheckRun& run) {
    PartnerCheck check(run);
    do {
        const std::vector<Rins> claimants = ClaimantsOf(run, &IndivFileRecord::firstMarriage);
        for (int32_t mrin = 1; mrin <= run.store.marriages.Count(); ++mrin) {
            run.Step(mrin);
            check.CheckClaimants(mrin, claimants[mrin]);
            for (const Partner& partner : kPartners) check.CheckPartner(mrin, partner);
        }
    } while (check.TakeMended());
}

}  // namespace korveld
