#include <algorithm>
#include <optional>

#include "corestore/maintenance/checks.h"
#include "corestore/maintenance/names_rebuild.h"
#include "corestore/records/name_tree.h"
#include "corestore/shared/grow_array.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::Format;

class NamesAnalysis {
public:
    explicit NamesAnalysis(CheckRun& run)
        : run_(run), names_(run.store.names), queued_(names_.Count() + 1) {}

    void AnalyzeNamesFile() {
        if (names_.Holds(kRootName)) Queue({kRootName});
        int32_t connected = 0;
        while (!queue_.IsEmpty()) {
            run_.Step(++connected);
            const Visit visit = queue_.TakeFirst();
            CheckCharacters(visit.node);
            CheckChild(visit.node, {names_[visit.node].left, visit.above, visit.node}, "less");
            CheckChild(visit.node, {names_[visit.node].right, visit.node, visit.below}, "greater");
        }
        // A file without even its root counts as wrong.
        connected = std::max(connected, 1);
        if (connected != names_.Count()) {
            findings.push_back(
                Format("NAMES: Connected Names count (%d) does not match header (%d)", connected,
                       names_.Count()));
        }
    }

    // A name that the tree did not reach is checked when the rebuild takes it over, so that the
    // mended tree holds nothing that a second run would find.
    bool StripsNonAscii(int32_t node) {
        if (!queued_[node]) {
            queued_[node] = true;
            CheckCharacters(node);
        }
        return tovanAnswer_.value_or(false);
    }

    std::vector<std::string> findings;

private:
    // A node, with the ancestors whose texts its own must lie above and below; 0 for none. Holding
    // it against both finds the loops that comparing with the parent alone would miss.
    struct Visit {
        int32_t node;
        int32_t above = 0;
        int32_t below = 0;
    };

    // As it is quoted: a control character that a damaged or older file holds would garble the
    // message and the report.
    std::string TextOf(int32_t node) const {
        std::string text(ReadNameText(names_, node));
        platform::BlankControls(text);
        return text;
    }

    void Queue(const Visit& visit) {
        if (queued_[visit.node]) return;
        queued_[visit.node] = true;
        queue_.Add(visit);
    }

    void CheckCharacters(int32_t node) {
        if (std::ranges::none_of(ReadNameText(names_, node), IsNonAscii)) return;
        const std::string fact =
            Format("Record %d (%s) contains non-ASCII characters", node, TextOf(node).c_str());
        if (!tovanAnswer_) tovanAnswer_ = AskAboutTovan(platform::StoredToUtf8(fact));
        if (*tovanAnswer_) findings.push_back("NAMES: " + fact);
    }

    // Fixing takes every letter outside plain ASCII out of every name, which nothing brings back.
    bool AskAboutTovan(const std::string& fact) const {
        if (run_.repair) {
            return platform::ConfirmChange(
                fact + "\n\nShould names be fixed for Tovan compatibility?",
                "Check/Repair -- Tovan Incompatible Names");
        }
        return platform::ConfirmChange(
            fact + "\n\nShould names be checked for Tovan compatibility?",
            "Check -- Tovan Incompatible Names");
    }

    void CheckChild(int32_t parent, const Visit& child, const char* side) {
        if (child.node == 0) return;
        if (!names_.Holds(child.node)) {
            findings.push_back(Format("NAMES: Pointer (%d) to %s than record for %s out of range",
                                      child.node, side, TextOf(parent).c_str()));
            return;
        }
        const bool inOrder =
            IsInOrder(child.node, child.below, -1) && IsInOrder(child.node, child.above, 1);
        // One misplaced node is not reported again for everything below it.
        Queue(inOrder ? child : Visit{child.node});
    }

    // `sign` is -1 when the node must sort before the bound, and 1 when after it.
    bool IsInOrder(int32_t node, int32_t bound, int sign) {
        if (bound == 0 ||
            sign * CompareNames(ReadNameText(names_, node), ReadNameText(names_, bound)) > 0)
            return true;
        findings.push_back(
            Format("NAMES: %s is not %s than %s", platform::AsciiUpper(TextOf(node)).c_str(),
                   sign < 0 ? "less" : "greater", platform::AsciiUpper(TextOf(bound)).c_str()));
        return false;
    }

    CheckRun& run_;
    const NameFile& names_;
    std::vector<bool> queued_;
    CGrowArray<Visit> queue_;
    std::optional<bool> tovanAnswer_;
};

}  // namespace

void CheckNames(CheckRun& run) {
    NamesAnalysis analysis(run);
    bool rebuilt = false;
    try {
        analysis.AnalyzeNamesFile();
        if (run.repair && !analysis.findings.empty()) {
            run.ShowActivity("Repairing name file...");
            rebuilt = RebuildNamesFile(
                run, [&analysis](int32_t node) { return analysis.StripsNonAscii(node); });
        }
    } catch (const CheckStopped&) {
        run.ReportNow(analysis.findings, CheckReport::Outcome::Found);
        throw;
    }
    run.ReportNow(analysis.findings,
                  rebuilt ? CheckReport::Outcome::FixedWithoutMark : CheckReport::Outcome::Found);
}

}  // namespace korveld
