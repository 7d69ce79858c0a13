/*
 * Times the dialogs that find, list and order people, and single keys in the browse list. Program
 * sorts the names and picks a family from the middle of the marriages before a clock starts, and
 * the opening functions take their person from it. The key rows keep one dialog open and send it
 * events directly, then let Qt work off what is pending, so that the repaint is in the figure.
 * They also check that the highlight moved as it should.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "app/family/family_dlg.h"
#include "app/family/marriage_list_dlg.h"
#include "app/family/order_dlg.h"
#include "app/model/workspace.h"
#include "app/search/browse_list.h"
#include "app/search/find_record_dlg.h"
#include "app/search/individual_search_dlg.h"
#include "app/search/marriage_search_dlg.h"
#include "bench/harness/running_program.h"

namespace bench {
namespace {

using namespace marrowfen;

// The list must be longer than this many pages, or MeasurePage fails at its end.
constexpr int kPages = 40;

// The alphabetical index is sorted, and the pedigree shows a married person.
struct Program : RunningProgram {
    explicit Program(const Setting& setting) : RunningProgram(setting) {
        workspace.options.SortDef = 1;
        // Asked for here so that the sorting is done before a row is timed.
        Require(!RangeOf(BrowseOrder::Name).Empty(), "sort the names");
        // Of 1,001 marriages this takes number 500. There must be at least two, or the division
        // gives 0.
        family = FamilyGroup::OfMarriage(setting.size.marriages / 2);
        workspace.Send(UM_GOTORIN{family.primary});
    }

    FamilyGroup family;
};

template <void (*open)(Program&)>
double MeasureOpening(const Setting& setting) {
    Program program(setting);
    return Milliseconds([&] { open(program); });
}

void OpenFind(Program& program) {
    Program::Show(CFindRecordDlg(program.workspace, {.start = program.family.primary}, nullptr));
}

void OpenIndividuals(Program& program) {
    Program::Show(
        CIndividualSearchDlg(program.workspace, {.start = program.family.primary}, nullptr));
}

void OpenMarriages(Program& program) {
    Program::Show(CMarriageSearchDlg(program.workspace.options, nullptr));
}

// This dialog is given no person, just the workspace, which Program has already sent to the
// primary of the family.
void OpenFamilyDialog(Program& program) {
    Program::Show(CFamilyDlg(program.workspace, nullptr));
}

void OpenOrder(Program& program) {
    // One line of three cells for each marriage in the family, all with the same text.
    const std::vector<QStringList> lines(program.family.marriages.size(), {"<", "Name", "Date"});
    Program::Show(COrderDlg(program.family, FamilyRole::Spouse, lines, 0, nullptr));
}

void OpenMarriageList(Program& program) {
    Program::Show(CMarriageListDlg(program.workspace, program.family.primary, MarriageFilter::All,
                                   {}, nullptr));
}

// sendEvent returns when the key has been handled, but a repaint that it asks for is merely
// queued. Without processEvents the painting would fall outside the clock.
double MillisecondsOfKey(QWidget& target, int key, const QString& text = {}) {
    return Milliseconds([&] {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &press);
        QApplication::processEvents();
    });
}

// The slowest key of the name of somebody far from where the list opens.
double MeasureTypeAhead(const Setting& setting) {
    Program program(setting);
    // No start is given, unlike in OpenIndividuals, so the list opens away from the person sought.
    CIndividualSearchDlg dialog(program.workspace, {}, nullptr);
    Program::Show(dialog);
    const RecordTexts texts(program.workspace.options, dialog.font());
    const QString name = texts.SurnameFirst(program.family.primary);
    double slowest = 0;
    for (const QChar c : name) {
        // Each key has to meet the target by itself, so the worst one counts: keys of 5, 14 and 9
        // ms give 14. The key code is 0 because the line edit inserts the text of the event.
        slowest = std::max(slowest, MillisecondsOfKey(*dialog.findChild<QLineEdit*>(), 0, c));
    }
    // Compares names and not RINs, as the typed name may belong to several people and the list may
    // stop at another of them.
    Require(texts.SurnameFirst(dialog.findChild<BrowseList*>()->Highlighted()) == name,
            "find the name");
    return slowest;
}

double MeasurePage(const Setting& setting) {
    Program program(setting);
    CIndividualSearchDlg dialog(program.workspace, {}, nullptr);
    Program::Show(dialog);
    BrowseList& list = *dialog.findChild<BrowseList*>();
    double total = 0;
    for (int page = 0; page < kPages; ++page) {
        // At the end of the list a page down would leave the highlight where it is and cost next
        // to nothing, which would flatter the average.
        const int32_t before = list.Highlighted();
        total += MillisecondsOfKey(list.View(), Qt::Key_PageDown);
        Require(list.Highlighted() != before, "turn the page");
    }
    return total / kPages;
}

const Rows kRows = {
    {.name = "Open Find", .targetMs = 100, .measure = MeasureOpening<OpenFind>},
    {.name = "Open the list of individuals",
     .targetMs = 100,
     .measure = MeasureOpening<OpenIndividuals>},
    {.name = "Open the list of marriages",
     .targetMs = 100,
     .measure = MeasureOpening<OpenMarriages>},
    {.name = "Open the Family dialog",
     .targetMs = 100,
     .measure = MeasureOpening<OpenFamilyDialog>},
    {.name = "Open Spouse Order", .targetMs = 100, .measure = MeasureOpening<OpenOrder>},
    {.name = "Open a person's marriage list",
     .targetMs = 100,
     .measure = MeasureOpening<OpenMarriageList>},
    {.name = "A type-ahead key, repaint included", .targetMs = 16, .measure = MeasureTypeAhead},
    {.name = "A page of the browse list, repaint included", .targetMs = 16, .measure = MeasurePage},
};

}  // namespace
}  // namespace bench
