/*
 * Keeps the person and marriage that a report starts from, and holds the lookups behind them:
 * finding a record, naming an individual and settling on one marriage. The free functions take
 * plain record numbers, so they work without a StartingPerson.
 */
#include "reports/dialog/starting_person.h"

#include <algorithm>

#include "app/family/marriage_list_dlg.h"
#include "app/model/name.h"
#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/qt/qt_text.h"
#include "res/strings/report_dialogs.h"

namespace marrowfen {

// A current RIN below 1 is raised to 1 for the lookup. When that yields 0, the user is warned and
// rin_ becomes 1, for which Name() may be empty.
StartingPerson::StartingPerson(Workspace& workspace)
    : workspace_(workspace),
      rin_(DLLGETRIN(std::max(workspace.CurrentRin(), 1), FILE_INDIV, NAV_FIRST)),
      mrin_(workspace.CurrentMrin()) {
    if (rin_ != 0) return;
    platform::Warn(text::kNoStartingPerson, text::kSearchForValidRin);
    rin_ = 1;
}

QString StartingPerson::Name() const {
    return DisplayNameOf(workspace_, rin_);
}

int32_t StartingPerson::ChooseMarriage(QWidget* parent) const {
    return ChooseMarriageOf(workspace_, rin_, mrin_, parent);
}

void StartingPerson::Search(QWidget* parent) {
    if (const auto found =
            FindRecord(workspace_, {.start = rin_, .marriagesAllowed = false}, parent)) {
        rin_ = found->number;
        // The old marriage went with the person before, so ChooseMarriage() must decide afresh.
        mrin_ = 0;
    }
    // After Cancel too, for the name may have been edited in the browse list.
    emit Changed();
}

std::optional<FoundRecord> FindRecord(Workspace& workspace, const FindRequest& request,
                                      QWidget* parent) {
    CFindRecordDlg find(workspace, request, parent);
    const bool found = find.Run();
    // Handled before the test of `found`, so that edits are shown even when the user then cancels.
    if (find.Changed()) workspace.Send(UM_GOTORIN{workspace.PrimaryRin()});
    if (!found) return std::nullopt;
    return FoundRecord{find.RecordNumber(), find.IsMarriage()};
}

QString DisplayNameOf(const Workspace& workspace, int32_t rin) {
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    return person ? platform::FromStored(FormatIndividualName(*person, workspace.options)) : "";
}

int32_t ChooseMarriageOf(Workspace& workspace, int32_t rin, int32_t preferred, QWidget* parent) {
    const std::vector<int32_t> marriages = korveld::MarriagesOf(rin);
    if (marriages.empty()) return 0;
    // With marriages 12 and 30, a preferred 30 is returned unasked; a preferred 0 opens the list,
    // and a result of 0 from that gives 12.
    if (std::ranges::count(marriages, preferred) > 0) return preferred;
    if (marriages.size() == 1) return marriages.front();

    CMarriageListDlg list(workspace, rin, MarriageFilter::All, text::kSelectSpouseOrFirst, parent);
    const int32_t chosen = list.Choose();
    return chosen != 0 ? chosen : marriages.front();
}

}  // namespace marrowfen
