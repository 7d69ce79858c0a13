/*
 * Removes an individual once the user agrees, then offers to remove the marriages left with nobody
 * in them. DeleteIndividual collects the marriages, asks, and unlinks and deletes as one group of
 * changes. OfferToDeleteIfEmpty then loads each marriage anew, so it judges the state after the
 * deletion.
 */
#include "app/model/deletion.h"

#include <string>
#include <vector>

#include "app/model/name.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/strings/common.h"
#include "res/strings/family.h"

namespace marrowfen {
namespace {

bool ConfirmDeletion(const std::string& name, bool isChild, int marriageCount) {
    std::string question = name + "\n\n" + text::kIndividualWillBeRemoved + "\n";
    if (isChild) question.append("\n").append(text::kLinkedAsChild);
    if (marriageCount > 0) {
        question += "\n" + platform::Format(text::kLinkedToMarriages, marriageCount);
    }
    return platform::MayProceed(question, platform::Icon::Warning);
}

}  // namespace

bool DeleteIndividual(int32_t rin, const AppOptions& options) {
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    if (!person) return false;
    // The marriages must be collected now, because the unlinking below takes away the links that
    // lead to them.
    const int32_t parentsMrin = korveld::ParentsOf(rin).mrin;
    const std::vector<int32_t> marriages = korveld::MarriagesOf(rin);
    if (!ConfirmDeletion(platform::StoredToUtf8(FormatIndividualName(*person, options)),
                         parentsMrin != 0, static_cast<int>(marriages.size()))) {
        return false;
    }

    // The two calls report success differently: 0 from the unlinking, 1 from the deletion. If the
    // unlinking fails, the record is not deleted.
    const bool deleted = korveld::ChangeTogether([rin] {
        return DLLUNLINKRIN(rin, STORE_INDIV) == 0 && DLLDELETERECORD(rin, STORE_INDIV) == 1;
    });
    if (!deleted) return false;

    // Somebody without parents has 0 here, for which LoadMarriage returns null, so no question
    // appears.
    OfferToDeleteIfEmpty(parentsMrin, options);
    for (const int32_t mrin : marriages) OfferToDeleteIfEmpty(mrin, options);
    return true;
}

void OfferToDeleteIfEmpty(int32_t mrin, const FamilySettings& settings) {
    const MarriagePtr marriage = LoadMarriage(mrin);
    if (!marriage || marriage->husbandRin != 0 || marriage->wifeRin != 0 ||
        marriage->childCount != 0) {
        return;
    }
    // The question shows the displayed number, but the deletion needs the stored `mrin`.
    if (platform::Confirm(platform::Format("%s %d:\n\n%s", text::kMrin,
                                           settings.DisplayedMrin(mrin),
                                           text::kDeleteEmptyMarriage))) {
        DLLDELETERECORD(mrin, STORE_MARR);
    }
}

}  // namespace marrowfen
