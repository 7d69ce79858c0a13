/*
 * Puts a selection into words for the export dialogs: the record's name or number, then in
 * brackets what is exported with it. RecordText also serves alone, as the label in the options
 * dialog.
 */
#include "app/transfer/selection_text.h"

#include "app/model/family.h"
#include "app/model/name.h"
#include "app/model/options.h"
#include "platform/qt/qt_text.h"
#include "res/strings/common.h"
#include "res/strings/transfer.h"

namespace marrowfen {
namespace {

QString BranchText(const char* direction, int generations) {
    // With 4 generations this gives the direction's text, a comma, 4 and the word for generations.
    return QString("%1, %2 %3").arg(direction).arg(generations).arg(text::kExportGenerations);
}

QString AncestorsText(const ExportSelection& selection) {
    const QString ancestors = BranchText(text::kExportAncestors, selection.generations);
    // With 0 the ancestors bring no descendants along, so that part is left out.
    if (selection.descendantGenerations == 0) return ancestors;
    return QString("%1, %2 %3 %4")
        .arg(ancestors)
        .arg(selection.descendantGenerations)
        .arg(text::kExportDescendants, text::kExportGenerations);
}

// What is exported with the record.
QString ExtentText(const ExportSelection& selection) {
    switch (selection.kind) {
        case EXPSEL_FAMILY:
            return text::kExportFamily;
        case EXPSEL_ALL:
            return text::kExportAll;
        case EXPSEL_DESCENDANTS:
            return BranchText(text::kExportDescendants, selection.generations);
        case EXPSEL_ANCESTORS:
            return AncestorsText(selection);
        case EXPSEL_INDIVIDUAL:
            // A person exported alone needs no addition, and SelectionText then drops the brackets
            // too.
            break;
    }
    return {};
}

}  // namespace

QString RecordText(int32_t number, bool isMarriage, const AppOptions& options) {
    // 0 stands for no record, as when everything is exported.
    if (!number) return {};
    if (isMarriage) return QString("%1 %2").arg(text::kMrin).arg(options.DisplayedMrin(number));
    const IndividualPtr person = LoadIndividual(number, Level::Full);
    // The text is also empty when the person cannot be loaded.
    return person ? platform::FromStored(FormatIndividualName(*person, options)) : QString();
}

QString SelectionText(const ExportSelection& selection, const AppOptions& options) {
    const QString record = RecordText(selection.number, selection.kind == EXPSEL_FAMILY, options);
    const QString extent = ExtentText(selection);
    // Without a record the text would begin with a blank, which trimmed() removes.
    return extent.isEmpty() ? record : QString("%1 (%2)").arg(record, extent).trimmed();
}

}  // namespace marrowfen
