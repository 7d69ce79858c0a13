// The checks that individuals and marriages have alike: their links and their delete chains.
#include "corestore/maintenance/checks.h"
#include "corestore/records/links.h"

namespace korveld {
namespace {

template <typename Record>
void CheckLinks(CheckRun& run, RecordFile<Record>& file, const char* label, auto clearBadLinks) {
    for (int32_t n = 1; n <= file.Count(); ++n) {
        run.Step(n);
        if (!file.IsLive(n)) continue;
        // The links are examined in a copy, so the file stays as it is unless a report asks for
        // the repair. One such answer writes the whole copy back, with the changes for all the
        // record's bad links.
        Record record = file[n];
        for (const std::string& link : clearBadLinks(record, run.store)) {
            if (run.ReportError(label, n, link + " pointer out of range")) file.Edit(n) = record;
        }
    }
}

template <typename Record>
class DeleteChainCheck {
public:
    DeleteChainCheck(CheckRun& run, RecordFile<Record>& file, const char* label)
        : run_(run), file_(file), label_(label), onChain_(file.Count() + 1) {}

    void Run() {
        WalkChain();
        for (int32_t n = 1; n <= file_.Count(); ++n) {
            run_.Step(n);
            // This also picks up deleted records that lay behind a cut. If 7 led out of range and
            // 9 is deleted but was not reached, WalkChain ends the chain at 7, and here 9 is
            // emptied and 7 made to lead to it.
            if (file_.IsLive(n) || onChain_[n]) continue;
            if (!run_.ReportError(label_, n, "Deleted but not available for use")) continue;
            file_.Edit(n) = DeletedRecord<Record>(0);
            LeadTo(n);
            last_ = n;
        }
    }

private:
    void WalkChain() {
        int32_t walked = 0;
        // The link stays 64 bits wide until Holds has tested it, as a damaged one cut to 32 bits
        // could look like a valid number.
        for (int64_t next = file_.DeleteHead(); next != 0; next = NextDeleted(file_[last_])) {
            run_.Step(++walked);
            if (!MayFollow(next)) {
                // The cut comes after the last good record, so a live record that the chain ran
                // into is not touched.
                if (run_.repair) LeadTo(0);
                return;
            }
            last_ = static_cast<int32_t>(next);
            onChain_[last_] = true;
        }
    }

    bool MayFollow(int64_t next) {
        const auto n = static_cast<int32_t>(next);
        if (!file_.Holds(next)) {
            run_.ReportError("Delete chain pointer out of range");
        } else if (file_.IsLive(n)) {
            run_.ReportError(label_, n, "On the free list but not deleted");
        } else if (onChain_[n]) {
            run_.ReportError(label_, n, "On the free list twice (Endless loop)");
        } else {
            return true;
        }
        return false;
    }

    // Makes the end of the chain, as far as it was walked, lead to that record.
    void LeadTo(int32_t n) {
        if (last_ == 0) {
            file_.SetDeleteHead(n);
        } else {
            file_.Edit(last_) = DeletedRecord<Record>(n);
        }
    }

    CheckRun& run_;
    RecordFile<Record>& file_;
    const char* label_;
    std::vector<bool> onChain_;
    // The last record accepted on the chain, to which the next one is joined. While it is 0 the
    // chain has no record yet, and LeadTo sets the head in the file instead.
    int32_t last_ = 0;
};

}  // namespace

void CheckIndividualLinks(CheckRun& run) {
    CheckLinks(run, run.store.individuals, kRin, CheckIndivLinks);
}

void CheckMarriageLinks(CheckRun& run) {
    CheckLinks(run, run.store.marriages, kMrin, CheckMarrLinks);
}

void CheckDeletedIndividuals(CheckRun& run) {
    DeleteChainCheck(run, run.store.individuals, kRin).Run();
}

void CheckDeletedMarriages(CheckRun& run) {
    DeleteChainCheck(run, run.store.marriages, kMrin).Run();
}

}  // namespace korveld
