/*
 * Times how long the editing dialogs take to open and to save. Each measure first builds a
 * Program, which opens the family and readies the notes and the name index outside the clock.
 * Opening rows then time a function that makes and shows a dialog; saving rows show the dialog,
 * change one field and time just its acceptance. Saves alter the database, which does no harm to
 * other runs, as each has its own copy.
 */
#include "app/editors/expand_place_dlg.h"
#include "app/editors/individual_dlg.h"
#include "app/editors/marriage_dlg.h"
#include "app/editors/notes_dlg.h"
#include "app/editors/notes_selector_dlg.h"
#include "app/widgets/stored_inputs.h"
#include "bench/harness/running_program.h"
#include "bench/sample/people.h"
#include "corestore/korveld/records.h"
#include "platform/text.h"

namespace bench {
namespace {

using namespace marrowfen;

// RIN 1 has notes and a marriage.
struct Program : RunningProgram {
    // The base opens the family first, then the member notes is constructed, and this body runs
    // last. The notes of RIN 1 thus have an open database from the start.
    explicit Program(const Setting& setting) : RunningProgram(setting) {
        workspace.options.ShowVesk = true;
        Require(notes.HasNotes(), "find notes");
        // A save then has the alphabetical index to keep up.
        Require(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST) != 0, "sort the names");
    }

    // Loads the names from the database at each call. The opening rows call it inside the clock
    // and so pay for the load; the row that saves notes calls it before.
    NotesSubject Subject() {
        return {notes, *LoadIndividual(1, Level::Names), workspace.options, std::nullopt};
    }

    NotesOwner notes{1};
};

// Taking the function as a template argument yields a plain function for the table, which a lambda
// with captures could not be. The dialog is a temporary inside `open`, so its construction, first
// paint and destruction all count.
template <void (*open)(Program&)>
double MeasureOpening(const Setting& setting) {
    Program program(setting);
    return Milliseconds([&] { open(program); });
}

void OpenIndividual(Program& program) {
    Program::Show(CIndividualDlg(program.workspace, {.rin = 1}, nullptr));
}

void OpenMarriage(Program& program) {
    Program::Show(CMarriageDlg(program.workspace, 1, nullptr));
}

// The program goes unused here but must exist, since a widget needs the QApplication that it
// holds.
void OpenExpandPlace(Program&) {
    Program::Show(CExpandPlaceDlg("Birth Place", {"Dover", "Kent"}, std::nullopt, 0, nullptr));
}

void OpenNotes(Program& program) {
    Program::Show(CNotesDlg(program.workspace, program.Subject(), {}, nullptr));
}

void OpenNotesSelector(Program& program) {
    Program::Show(CNotesSelectorDlg(program.workspace, program.Subject(), {}, nullptr));
}

// The field name is the object name within the dialog, and Field must offer SetStored.
template <typename Field>
double MillisecondsOfSave(QDialog&& dialog, const char* fieldName) {
    Program::Show(dialog);
    dialog.findChild<Field*>(fieldName)->SetStored("Aaronsby");
    const double milliseconds = Milliseconds([&] { dialog.accept(); });
    // A dialog that refuses the input does not end as Accepted, so a quick refusal cannot count as
    // a quick save.
    Require(dialog.result() == QDialog::Accepted, "save");
    return milliseconds;
}

// A diary of 25 bytes for each person, some 6,500 blocks in all, each day under a tag of its own.
double MeasureSelectorOnDiary(const Setting& setting) {
    Program program(setting);
    const auto length = static_cast<size_t>(setting.size.individuals) * 25;
    std::string diary;
    // An entry has 45 bytes while the day fits in five digits. For 63,000 people the length is
    // 1,575,000 bytes, which makes 35,000 entries. The last one may run past the length.
    for (int day = 0; diary.size() < length; ++day) {
        diary += platform::Format("D%05d: Went to the market with the cart.\r\n\r\n", day);
    }
    sample::SetNotes(1, diary);
    return Milliseconds([&] { OpenNotesSelector(program); });
}

// RIN 0 stands for a person not yet in the database, so the save adds one; RIN 1 gets a new
// surname.
template <int32_t kRin>
double MeasureIndividualSave(const Setting& setting) {
    Program program(setting);
    return MillisecondsOfSave<StoredLineEdit>(
        CIndividualDlg(program.workspace, {.rin = kRin}, nullptr), "surnameEdit");
}

double MeasureMarriageSave(const Setting& setting) {
    Program program(setting);
    return MillisecondsOfSave<StoredLineEdit>(CMarriageDlg(program.workspace, 1, nullptr),
                                              "placeEdit");
}

double MeasureNotesSave(const Setting& setting) {
    Program program(setting);
    return MillisecondsOfSave<StoredTextEdit>(
        CNotesDlg(program.workspace, program.Subject(), {}, nullptr), "notesEdit");
}

// The diary grows with the number of people, which is what gives the growth check of its row a
// meaning.
const Rows kRows = {
    {.name = "Open the Individual dialog",
     .targetMs = 100,
     .measure = MeasureOpening<OpenIndividual>},
    {.name = "Open the Marriage dialog", .targetMs = 100, .measure = MeasureOpening<OpenMarriage>},
    {.name = "Open Expand Place", .targetMs = 100, .measure = MeasureOpening<OpenExpandPlace>},
    {.name = "Open the notes editor", .targetMs = 100, .measure = MeasureOpening<OpenNotes>},
    {.name = "Open the Notes Selector",
     .targetMs = 100,
     .measure = MeasureOpening<OpenNotesSelector>},
    {.name = "Open the Notes Selector on a diary of 35,000 tags",
     .targetMs = 100,
     .wholeDatabase = true,
     .measure = MeasureSelectorOnDiary},
    {.name = "Save a new individual", .targetMs = 30, .measure = MeasureIndividualSave<0>},
    {.name = "Save a renamed individual", .targetMs = 30, .measure = MeasureIndividualSave<1>},
    {.name = "Save a marriage", .targetMs = 30, .measure = MeasureMarriageSave},
    {.name = "Save notes", .targetMs = 30, .measure = MeasureNotesSave},
};

}  // namespace
}  // namespace bench
