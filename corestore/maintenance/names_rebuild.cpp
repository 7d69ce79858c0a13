/*
 * Builds a fresh names file and moves the live records over to it. Renumbering copies the
 * individuals, then the marriages, and each name link it meets is given a number in the new tree.
 * Both passes share one old-to-new table, and SwapIn then commits all three files together.
 */
#include "corestore/maintenance/names_rebuild.h"

#include <cerrno>

#include "corestore/records/file_swap.h"
#include "corestore/records/links.h"
#include "corestore/records/name_tree.h"
#include "corestore/shared/work_files.h"
#include "platform/private_files.h"

namespace korveld {
namespace {

class Renumbering {
public:
    // Slot 0 goes unused, hence one more than the count. A 0 in a slot marks a name not yet taken
    // over.
    Renumbering(CheckRun& run, const StripsNonAscii& stripsNonAscii)
        : run_(run), strips_(stripsNonAscii), newNumbers_(run.store.names.Count() + 1) {
        fresh_.names.StartBlank();
        tree_.Plant();
    }

    std::string_view NamesFile() const { return fresh_.names.Bytes(); }

    // A copy of the file in which the live records use the new numbers.
    template <typename Record>
    std::string Renumbered(const RecordFile<Record>& file) {
        std::string bytes(file.Bytes());
        for (int32_t n = 1; n <= file.Count(); ++n) {
            run_.Step(n);
            if (!file.IsLive(n)) continue;
            // Element 0 is the file's header, so record n is element n. The links changed are
            // those of the copy, not of the store.
            ForEachLink(reinterpret_cast<Record*>(bytes.data())[n], run_.store,
                        [this](const Link& link) {
                            if (&link.target == &run_.store.names) link.word = NewNumber(link.word);
                        });
        }
        return bytes;
    }

private:
    // A number that the names file does not hold becomes 0. If old name 7 is given 1 in the new
    // tree, later links to 7 find that 1 in the table and add no text.
    int32_t NewNumber(int32_t old) {
        if (!run_.store.names.Holds(old)) return 0;
        if (newNumbers_[old] == 0) {
            std::string text(ReadNameText(run_.store.names, old));
            if (strips_(old)) std::erase_if(text, IsNonAscii);
            newNumbers_[old] = tree_.AddNameToFile(text, true);
        }
        return newNumbers_[old];
    }

    CheckRun& run_;
    const StripsNonAscii& strips_;
    std::vector<int32_t> newNumbers_;
    // Must stay declared before tree_, which is bound to its names on construction.
    RecordStore fresh_;
    NameTree tree_{fresh_.names};
};

bool SwapIn(const std::string& directory, std::string_view names, std::string_view individuals,
            std::string_view marriages) {
    FileSwap swap(directory);
    if (platform::WriteOwnFile(swap.Stage(kNameFile), names) &&
        platform::WriteOwnFile(swap.Stage(kIndivFile), individuals) &&
        platform::WriteOwnFile(swap.Stage(kMarrFile), marriages) && swap.Commit()) {
        return true;
    }
    if (platform::LastError() == ENOSPC) {
        platform::Warn("Cannot fix names file.\nNot enough room on disk for temp name file",
                       kCheckFailedTitle);
    } else {
        ReportOpenError("Fixing Names File", "Temp Name File");
    }
    return false;
}

}  // namespace

bool RebuildNamesFile(CheckRun& run, const StripsNonAscii& stripsNonAscii) {
    Renumbering renumbering(run, stripsNonAscii);
    run.ShowActivity("Fixing Names-Scanning Individuals...");
    const std::string individuals = renumbering.Renumbered(run.store.individuals);
    run.ShowActivity("Fixing Names-Scanning Marriages...");
    const std::string marriages = renumbering.Renumbered(run.store.marriages);

    // NamesFile is complete only here, as both passes above add to it.
    const bool swapped =
        SwapIn(run.store.Directory(), renumbering.NamesFile(), individuals, marriages);
    // Reopened after a failed swap too; if that fails, the run cannot go on.
    if (run.store.Reopen()) return swapped;
    ReportOpenError("Opening Names File", "Names File");
    throw CheckStopped();
}

}  // namespace korveld
