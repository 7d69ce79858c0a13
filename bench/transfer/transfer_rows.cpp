/*
 * Times GEDCOM export, GEDCOM import and key presses in a text viewer, and checks that the outcome
 * is right as well as quick. The import rows share one path: a family file is exported or crafted
 * in the scratch folder, an empty database is created there, and the timed step then runs inside
 * the program's own window on that database. Preparation and clean-up stay outside the timing. The
 * checks go through Require, so a run that loses records does not pass for a fast one. The table
 * at the end ties each measurement to its title and limits.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shell/thessa_app.h"
#include "app/transfer/core/export.h"
#include "app/transfer/core/import.h"
#include "bench/harness/harness.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/text_file_view.h"
#include "platform/qt/text_viewer.h"
#include "platform/text.h"

namespace bench {
namespace {

using namespace marrowfen;

constexpr double kMegabytes = 160;
constexpr double kListingMegabytes = 200;
constexpr double kUntakenMegabytes = 300;
// Each line is "1 _ZZ 1" with its line end, 9 bytes, so these lines come to about 27 MB of file.
constexpr int kUntakenLines = 3'000'000;
// How far resident memory may stand above its level before the import once the listing is closed.
// An allocator seldom returns every last page to the system, so the two figures cannot be asked to
// be equal.
constexpr double kGivenBackMegabytes = 50;
// 17 times 1,048,576, which is 17,825,792 characters of one byte each.
constexpr size_t kLongLineBytes = size_t{17} << 20;
constexpr double kKeysMs = 500;
constexpr double kLongListingMegabytes = 200;
constexpr double kLongFileMegabytes = 60;
// What the viewer may add to resident memory. A copy of the long line as UTF-16, at two bytes a
// character, would take 34 MB and go over this.
constexpr double kViewerMegabytes = 20;
constexpr double kHugeNoteMegabytes = 300;
constexpr int kHugeNoteLines = 800'000;  // Of 250 characters: 200 MB.
// Storing a note as long as the notes file takes several copies of it.
constexpr double kSharedNoteMegabytes = 250;

// The meeting point of the steps: one function exports or crafts this file, another may rewrite it
// in place, and the import reads it.
std::string GedcomPath(const Setting& setting) {
    return platform::JoinPath(setting.scratch, "family.ged");
}

// Times `work` with the program's window open on that database. `afterwards` runs untimed.
double MeasureInProgram(
    const std::string& database, const std::function<bool(Workspace&)>& work,
    const std::function<void(double)>& afterwards = [](double) {}) {
    // The path has to be in the settings before InitInstance runs, since `database` is not handed
    // to the program in any other way.
    Require(WriteStartUpPath(database), "write the settings");
    // Qt reads both variables while it starts, so they must be set before the QApplication is
    // constructed. The offscreen platform lets windows be shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    // QApplication keeps a reference to this variable, so it has to live as long as `qt` does.
    int argc = 0;
    const QApplication qt(argc, nullptr);
    const platform::QtHost host;
    CThessaApp app;
    app.InitInstance();
    // Handles what start-up has queued, so that these events are not counted in the time of
    // `work`.
    QApplication::processEvents();
    // Require sits inside the timed step, so a false result from `work` is caught before any time
    // is reported.
    const double milliseconds = Milliseconds([&] { Require(work(app.workspace()), "transfer"); });
    // The window and its database are still open here, which lets the callback look at or close
    // what `work` left on the screen.
    afterwards(milliseconds);
    return milliseconds;
}

// Exports straight from the family's own database, so nothing is created in the scratch folder but
// the GEDCOM file.
double MeasureExport(const Setting& setting, ExportSelection selection) {
    return MeasureInProgram(setting.database, [&](const Workspace& workspace) {
        return ExportGedcomFile(workspace, GedcomPath(setting), {{selection}});
    });
}

// Writes the whole family to the GEDCOM path without a window and without timing. The database is
// closed again at the end, so that the caller can create a new one and open it in the program.
void ExportFamily(const Setting& setting) {
    OpenFamily(setting);
    Workspace workspace;
    workspace.DatabaseOpened(setting.database);
    Require(ExportGedcomFile(workspace, GedcomPath(setting), {{{EXPSEL_ALL}}}) && DLLCLOSEDBFILE(),
            "export");
}

// Puts the individuals and families, which stand between the submitter and the trailer, in any
// order.
void ShuffleRecords(const std::string& path) {
    // The whole file is read before the writer opens the same path. The views in `records` point
    // into this string, so it must stay unchanged until the last record is written.
    const std::string file = platform::ReadWholeFile(path).value();
    std::vector<std::string_view> records;
    for (size_t start = 0, end = 0; start < file.size(); start = end) {
        // A record ends just after the line feed that stands before the next "0 ". When there is
        // no further one, find gives npos, min takes the last byte instead, and the end becomes
        // the file size, which also ends the loop.
        end = std::min(file.find("\n0 ", start), file.size() - 1) + 1;
        records.push_back(std::string_view(file).substr(start, end - start));
    }
    // The first two records, the header and the submitter, and the last, the trailer, keep their
    // places. The fixed seed gives the same order in each run, so that times can be compared.
    std::shuffle(records.begin() + 2, records.end() - 1, std::mt19937(1));
    platform::FileWriter shuffled(path);
    for (const std::string_view record : records) shuffled.Write(record);
    Require(shuffled.Finish(), "shuffle");
}

// Runs the full circle of export, optional shuffle, new database and import. The counts of
// individuals and marriages must equal those of the family that was exported, so a record lost on
// the way fails the row.
double MeasureImport(const Setting& setting, bool shuffled) {
    ExportFamily(setting);
    if (shuffled) ShuffleRecords(GedcomPath(setting));
    Require(DLLCREATEDBFILE(setting.scratch.c_str()), "create");
    return MeasureInProgram(setting.scratch, [&](Workspace& workspace) {
        return ImportGedcomFile(workspace, GedcomPath(setting)) &&
               DLLGETACTIVERECORDCOUNT(STORE_INDIV) == setting.size.individuals &&
               DLLGETACTIVERECORDCOUNT(STORE_MARR) == setting.size.marriages;
    });
}

// The window of the listing, drawn. Null when none is open.
platform::TextViewer* ShownListing() {
    // The listing is a top-level window that nobody hands over, so it is looked for by type among
    // all of them. Hidden viewers are passed over.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<platform::TextViewer*>(window);
        if (viewer && viewer->isVisible()) {
            QApplication::processEvents();
            // repaint draws at once, where update would only queue the drawing. A caller that asks
            // for the listing inside its timed step therefore pays for the drawing too.
            viewer->repaint();
            return viewer;
        }
    }
    return nullptr;
}

// Reads the memory that the process holds right now, unlike the peak that getrusage gives. 25,600
// pages of 4,096 bytes make 100 MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The first number of statm is the total size and the second the resident part. Both go into
    // the same variable, so the second one stays.
    statm >> pages >> pages;
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Adds what other programs write and this one does not take: given names and surnames apart,
// change dates, and identifiers of their own.
void AddOtherProgramsLines(const std::string& path) {
    const std::string file = platform::ReadWholeFile(path).value();
    platform::FileWriter written(path);
    int records = 0;
    bool inRecord = false;
    for (size_t start = 0, end = 0; start < file.size(); start = end) {
        end = std::min(file.find('\n', start), file.size() - 1) + 1;
        const std::string_view line = std::string_view(file).substr(start, end - start);
        // A new level 0 line means that the record before it is complete, so the extra lines go in
        // ahead of that line and still belong to the old record. The exchange clears the mark, and
        // short-circuiting keeps it from running on lines of other levels. The trailer closes the
        // last record in the same way.
        if (line.starts_with("0 ") && std::exchange(inRecord, false)) {
            ++records;
            written.Write(
                platform::Format("1 _UID 5E1A%08X0C4B4D7F9A1B%08X\r\n", records, records));
            written.Write(platform::Format("1 RIN %d\r\n", records));
            written.Write("1 CHAN\r\n2 DATE 14 MAR 2024\r\n3 TIME 09:41:07\r\n");
        }
        written.Write(line);
        // Set after the line is written, so that only individuals and families get the extra
        // lines, and the header and the submitter do not.
        inRecord = inRecord || line.ends_with("INDI\r\n") || line.ends_with("FAM\r\n");
        if (line.starts_with("1 NAME ")) {
            const size_t slash = line.find('/');
            // "1 NAME " is 7 characters long. In "1 NAME Ann /Reed/" the slash is at 11, so the
            // given name is the 4 characters from 7, "Ann " with its space, and the surname is
            // what stands from 12 to the next slash, "Reed".
            const std::string_view given = line.substr(7, slash == line.npos ? 0 : slash - 7);
            const std::string_view surname = line.substr(std::min(slash + 1, line.size()));
            // The views are not terminated by a zero, so the length has to go along as the
            // precision of %.*s.
            written.Write(platform::Format("2 GIVN %.*s\r\n", int(given.size()), given.data()));
            written.Write(
                platform::Format("2 SURN %.*s\r\n", int(surname.find('/')), surname.data()));
        }
    }
    Require(written.Finish(), "add the lines of other programs");
}

// The family as exported, then changed by `change`, is imported into a new database and its listing
// shown. Everyone is stored, and whatever else `stored` checks.
double MeasureListedImport(const Setting& setting, void (*change)(const std::string& path),
                           bool (*stored)(const Setting&) = nullptr) {
    // The order matters: the export writes the file, `change` rewrites it in place, and the new
    // database is created only after the export has closed the old one.
    ExportFamily(setting);
    change(GedcomPath(setting));
    Require(DLLCREATEDBFILE(setting.scratch.c_str()), "create");
    // The chain stops at the first failure. ShownListing comes last, so the time runs until the
    // listing is drawn, and an import that shows no listing fails.
    return MeasureInProgram(setting.scratch, [&](Workspace& workspace) {
        return ImportGedcomFile(workspace, GedcomPath(setting)) &&
               DLLGETACTIVERECORDCOUNT(STORE_INDIV) == setting.size.individuals &&
               (!stored || stored(setting)) && ShownListing();
    });
}

// One person, then lines that are not taken, as many as a crafted file may hold. When the listing
// closes, its memory is given back.
double MeasureUntakenLines(const Setting& setting) {
    {
        // The block ends the writer's life before the import reads the file.
        platform::FileWriter crafted(GedcomPath(setting));
        crafted.Write("0 HEAD\r\n1 SOUR CRAFTED\r\n0 @I1@ INDI\r\n1 NAME Ann /Reed/\r\n");
        for (int line = 0; line < kUntakenLines; ++line) crafted.Write("1 _ZZ 1\r\n");
        crafted.Write("0 TRLR\r\n");
        Require(crafted.Finish(), "write the crafted file");
    }
    Require(DLLCREATEDBFILE(setting.scratch.c_str()), "create");
    // Declared out here because the timed step sets it and the untimed one compares against it.
    double before = 0;
    return MeasureInProgram(
        setting.scratch,
        [&](Workspace& workspace) {
            // Taken with the window already open, so that the program's own memory is not counted
            // as the import's.
            before = ResidentMegabytes();
            return ImportGedcomFile(workspace, GedcomPath(setting)) &&
                   DLLGETACTIVERECORDCOUNT(STORE_INDIV) == 1 && ShownListing();
        },
        [&](double milliseconds) {
            ShownListing()->close();
            // Outside a running event loop, processEvents leaves deferred deletions waiting.
            // Sending them explicitly destroys a window that deletes itself on closing, and only
            // then can its memory be measured.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const double after = ResidentMegabytes();
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            // On Linux ru_maxrss is in kilobytes, hence one division by 1024. It is the peak of
            // the whole process so far, the import included.
            std::fprintf(stderr,
                         "  %.0f ms, at most %.0f MB; %.0f MB before the import, %.0f MB once "
                         "the listing closed\n",
                         milliseconds, static_cast<double>(usage.ru_maxrss) / 1024, before, after);
            Require(after < before + kGivenBackMegabytes, "give the memory back");
        });
}

// Text of one line, as long as a picture that another program puts into a GEDCOM file, whose
// characters are those of its encoding.
std::string LongText(size_t bytes) {
    // These 64 characters hold no line end and no space, so the result is one unbroken line
    // whatever its length.
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text(bytes, '\0');
    // The fixed seed makes the text the same in each run.
    std::mt19937 random(7);
    for (char& character : text) character = kDigits[random() % kDigits.size()];
    return text;
}

// Sends a press and its release as a keyboard would. sendEvent returns after the widget has
// handled the event, so the events may live on the stack and the effect is in place when the
// function returns.
void Press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &release);
}

// Six keys that take the cursor onto the longest line, along it and away again, each with the
// repaint that it causes. Tells what the viewer holds in memory when they are done.
double SixKeysOnLongestLine(platform::TextViewer& viewer, double residentBefore) {
    // The viewer must have a child of this type and name, since the result is used without a test.
    auto& view = *viewer.findChild<platform::TextFileView*>("textView");
    const platform::TextFileLines& lines = view.Lines();
    // Finds the first line at least half as long as the longest. In both files that are measured,
    // one line is far longer than the rest, so this is that line.
    int64_t longLine = 0;
    while (longLine < lines.Count() && lines.Length(longLine) < lines.Longest() / 2) ++longLine;
    Require(longLine < lines.Count(), "find the longest line");
    Press(view, Qt::Key_Home, Qt::ControlModifier);
    for (int64_t line = 1; line < longLine; ++line) Press(view, Qt::Key_Down);
    // Draws what the approach has left to draw, so that the first timed repaint does not pay for
    // it.
    view.viewport()->repaint();

    // Onto the line, to its end, back to its start, a page on, then to the end and the start of
    // the whole file.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Down, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_Home, Qt::ControlModifier},
    };
    const double milliseconds = Milliseconds([&] {
        for (const auto& [key, modifiers] : keys) {
            Press(view, key, modifiers);
            // Painting is forced after each key. Left to the event queue, it could be put off or
            // merged, and its cost would be missing from the time.
            view.viewport()->repaint();
        }
    });
    // What this covers depends on when the caller took its figure: after the import for the
    // listing, before the viewer exists for the text file.
    const double held = ResidentMegabytes() - residentBefore;
    std::fprintf(stderr, "  %.0f ms for the keys; the viewer holds %.0f MB\n", milliseconds, held);
    Require(held < kViewerMegabytes, "hold no more of the line than is shown");
    return milliseconds;
}

// The rest of the file is shaped like a user's, with what other programs add.
double MeasureKeysInLongListing(const Setting& setting) {
    // Builds a normal family file with one enormous line in the first person's record, imports it,
    // and times the keys in the listing that follows.
    ExportFamily(setting);
    AddOtherProgramsLines(GedcomPath(setting));
    std::string file = platform::ReadWholeFile(GedcomPath(setting)).value();
    // "INDI\r\n" is 6 characters, so this is the start of the line after the one that opens the
    // first person.
    const size_t person = file.find("INDI\r\n") + 6;
    file.insert(person, "1 _PHOTO " + LongText(kLongLineBytes) + "\r\n");
    Require(platform::WriteWholeFile(GedcomPath(setting), file), "write the long line");
    file = {};
    Require(DLLCREATEDBFILE(setting.scratch.c_str()), "create");
    double before = 0;
    double milliseconds = 0;
    // The time that this returns includes the import and is dropped. The time of the keys comes
    // out through `milliseconds`.
    MeasureInProgram(setting.scratch, [&](Workspace& workspace) {
        if (!ImportGedcomFile(workspace, GedcomPath(setting))) return false;
        // Taken after the import and before the listing is drawn, so that memory the import has
        // used is not charged to the viewer.
        before = ResidentMegabytes();
        platform::TextViewer* const listing = ShownListing();
        milliseconds = listing ? SixKeysOnLongestLine(*listing, before) : 0;
        return listing != nullptr;
    });
    return milliseconds;
}

// A report written as text can hold a line of any length too.
double MeasureKeysInLongTextFile(const Setting& setting) {
    // Measures the viewer alone, with no database and no program window, so the Qt set-up of
    // MeasureInProgram is repeated here without the rest.
    const std::string path = platform::JoinPath(setting.scratch, "contacts.txt");
    {
        platform::FileWriter text(path);
        text.Write("Family reunion contact list\r\n\r\n");
        text.Write(LongText(kLongLineBytes) + "\r\n");
        // Short lines after the long one give Page Down and Ctrl+End somewhere to go.
        for (int line = 0; line < 200; ++line) {
            text.Write(platform::Format("Reed, Ann %d    12 Mill Lane, Bergen\r\n", line));
        }
        Require(text.Finish(), "write the text file");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    int argc = 0;
    const QApplication qt(argc, nullptr);
    const double before = ResidentMegabytes();
    auto* const viewer = new platform::TextViewer(path);
    const double opened = Milliseconds([&] {
        viewer->show();
        QApplication::processEvents();
        viewer->repaint();
    });
    // A longest line shorter than the text that was written would mean that the line was cut or
    // split, and the keys would then measure something easier.
    Require(viewer->IsOpen() &&
                viewer->findChild<platform::TextFileView*>("textView")->Lines().Longest() >=
                    static_cast<int64_t>(kLongLineBytes),
            "open the text file");
    std::fprintf(stderr, "  %.0f ms to open and show\n", opened);
    const double milliseconds = SixKeysOnLongestLine(*viewer, before);
    viewer->close();
    return milliseconds;
}

// The family as exported, with one person's note grown to 200 MB of CONC lines, as a program might
// write a whole diary into one note.
void AddHugeNote(const std::string& path) {
    const std::string file = platform::ReadWholeFile(path).value();
    // Starts at the line end before the name line, so that the tag is matched only at the
    // beginning of a line.
    const size_t name = file.find("\r\n1 NAME ");
    Require(name != std::string::npos, "find a person");
    // The search starts 2 characters on, past the line end that `name` points to, and so finds the
    // end of the name line itself. The note goes in right there and becomes the first person's.
    const size_t afterName = file.find("\r\n", name + 2) + 2;
    platform::FileWriter written(path);
    written.Write(std::string_view(file).substr(0, afterName));
    written.Write("1 NOTE The diary, as she kept it:\r\n");
    std::string line = "2 CONC";
    while (line.size() < 250) line += " Rain again, and the cows in the lower field";
    // Cuts the last sentence so that each line has 250 characters. 7 of them are "2 CONC ", which
    // leaves 243 of text, or about 194 MB over all the lines.
    line.resize(250);
    line += "\r\n";
    for (int i = 0; i < kHugeNoteLines; ++i) written.Write(line);
    written.Write(std::string_view(file).substr(afterName));
    Require(written.Finish(), "add the note");
}

// The note is cut where the notes file is full, and the rest of the family stored.
bool FillsTheNotesAndStoresTheFamilies(const Setting& setting) {
    // A notes count at MAX_RECORD_NUMBER shows that the note filled the file to its limit. The
    // marriages must all be there in spite of that.
    return DLLGETACTIVERECORDCOUNT(STORE_MARR) == setting.size.marriages &&
           DLLGETMAXRECORDCOUNT(STORE_NOTES) == MAX_RECORD_NUMBER;
}

// The size of a crafted file, as a share of the family: a tenth as much for the tenth.
int Scaled(const Setting& setting, int count) {
    // Multiplies in 64 bits, because 20,000 times more than 107,374 individuals would not fit in
    // an int. With a tenth of the full family, 4,000 becomes 400. The division rounds down.
    return static_cast<int>(int64_t{count} * setting.size.individuals /
                            sample::kFullFamily.individuals);
}

// Puts the records that `body` writes between a header and a trailer. `body` only writes;
// finishing the file and checking it are done here.
void WriteCrafted(const Setting& setting, const std::function<void(platform::FileWriter&)>& body) {
    platform::FileWriter crafted(GedcomPath(setting));
    crafted.Write("0 HEAD\r\n1 SOUR CRAFTED\r\n1 CHAR UTF-8\r\n");
    body(crafted);
    crafted.Write("0 TRLR\r\n");
    Require(crafted.Finish(), "write the crafted file");
}

// Imports the crafted file into a new database; `stored` checks what it holds afterwards.
double MeasureCraftedImport(const Setting& setting, ImportOptions options,
                            const std::function<bool()>& stored) {
    // The crafted file must be written before this is called. `stored` runs within the timed step,
    // so it should stay cheap beside the import.
    Require(DLLCREATEDBFILE(setting.scratch.c_str()), "create");
    return MeasureInProgram(setting.scratch, [&](Workspace& workspace) {
        return ImportGedcomFile(workspace, GedcomPath(setting), options) && stored();
    });
}

// Families of one husband, RIN 1, whose notes all go to his. With `oneWife`, every family is the
// same couple's; otherwise each has a wife of her own. Each family has a note, or with
// `listedLine`, a line that is not taken and goes to the notes as its listing entry.
double MeasureFamilyNotes(const Setting& setting, int fullCount, bool oneWife, bool listedLine) {
    const int families = Scaled(setting, fullCount);
    WriteCrafted(setting, [&](platform::FileWriter& file) {
        // The husband is the first record, which is how he comes to be RIN 1, whose notes are
        // checked at the end.
        file.Write("0 @I0@ INDI\r\n1 NAME Tom /Reed/\r\n1 SEX M\r\n");
        // With 8,000 families and a wife for each, the file holds 8,001 people; with one wife it
        // holds 2.
        for (int wife = 1; wife <= (oneWife ? 1 : families); ++wife) {
            file.Write(platform::Format("0 @I%d@ INDI\r\n1 NAME Ann /Lund/\r\n1 SEX F\r\n", wife));
        }
        for (int family = 1; family <= families; ++family) {
            file.Write(platform::Format("0 @F%d@ FAM\r\n1 HUSB @I0@\r\n1 WIFE @I%d@\r\n", family,
                                        oneWife ? 1 : family));
            file.Write(platform::Format(
                listedLine ? "1 _LABEL %d\r\n" : "1 NOTE The wedding of family %d.\r\n", family));
        }
    });
    // The text of the last family's line. Finding it at the very end of the husband's notes shows
    // that the notes were added in order through to the last one.
    const std::string last = platform::Format(listedLine ? "1 _LABEL %d" : "family %d.", families);
    return MeasureCraftedImport(setting, {.listingInNotes = listedLine},
                                [&] { return korveld::NotesOf(1).ends_with(last); });
}

// People who all point to one note record of that many bytes, which comes first.
double MeasureSharedNote(const Setting& setting, int fullPeople, size_t noteBytes) {
    // Only the number of people shrinks with the family. The note keeps its full size.
    const int people = Scaled(setting, fullPeople);
    WriteCrafted(setting, [&](platform::FileWriter& file) {
        file.Write("0 @N1@ NOTE The letters, as they were found:\r\n");
        std::string line = "1 CONT";
        while (line.size() < 250) line += " Dear Ann, the harvest is in and the roads are dry";
        line.resize(250);
        line += "\r\n";
        // Counts whole lines of 252 bytes until the size is reached, so the note runs over by less
        // than a line: 1 MB, or 1,048,576 bytes, takes 4,162 lines, which are 1,048,824 bytes.
        for (size_t written = 0; written < noteBytes; written += line.size()) file.Write(line);
        for (int person = 1; person <= people; ++person) {
            file.Write(
                platform::Format("0 @I%d@ INDI\r\n1 NAME Ann /Reed/\r\n1 NOTE @N1@\r\n", person));
        }
    });
    // Checks the first person's notes only at their start, which avoids comparing megabytes within
    // the timed step.
    return MeasureCraftedImport(setting, {}, [&] {
        return DLLGETACTIVERECORDCOUNT(STORE_INDIV) == people &&
               korveld::NotesOf(1).starts_with("The letters, as they were found:");
    });
}

// A measurement that needs nothing but the setting is named directly, and the others are wrapped
// to fix their arguments. The shared note rows would be heavy if each person got a copy: 20,000
// times 100 kB is about 2 GB, and 1,000 times 16 MB about 16 GB.
const Rows kRows = {
    {"Import a GEDCOM file", 2000, true, kMegabytes,
     [](const Setting& setting) { return MeasureImport(setting, false); }},
    {"Import a GEDCOM file whose records are in no order", 2000, true, kMegabytes,
     [](const Setting& setting) { return MeasureImport(setting, true); }},
    {"Import as other programs write it, to the shown listing", 1500, true, kListingMegabytes,
     [](const Setting& setting) { return MeasureListedImport(setting, AddOtherProgramsLines); }},
    {"Import 3 million lines not taken, to the shown listing", 0, false, kUntakenMegabytes,
     MeasureUntakenLines},
    {"Six keys in the listing of a 17 MB line", kKeysMs, false, kLongListingMegabytes,
     MeasureKeysInLongListing},
    {"Six keys in a text file of a 17 MB line", kKeysMs, false, kLongFileMegabytes,
     MeasureKeysInLongTextFile},
    {"Import a family with one note of 200 MB, to the shown listing", 0, false, kHugeNoteMegabytes,
     [](const Setting& setting) {
         // Checks the notes and marriages as well, since a note that fills its file must not cost
         // the family its other records.
         return MeasureListedImport(setting, AddHugeNote, FillsTheNotesAndStoresTheFamilies);
     }},
    {"Import a couple in 4,000 families with a note each", 500, true, 0,
     [](const Setting& setting) { return MeasureFamilyNotes(setting, 4000, true, false); }},
    {"Import a man married 8,000 times, with a note each", 1000, true, 0,
     [](const Setting& setting) { return MeasureFamilyNotes(setting, 8000, false, false); }},
    {"Import a couple in 4,000 families, listing to notes", 500, true, 0,
     [](const Setting& setting) { return MeasureFamilyNotes(setting, 4000, true, true); }},
    {"Import 2,000 people pointing to one note of 1 MB", 500, true, 0,
     [](const Setting& setting) { return MeasureSharedNote(setting, 2000, size_t{1} << 20); }},
    {"Import 20,000 people pointing to one note of 100 kB", 500, true, 0,
     [](const Setting& setting) { return MeasureSharedNote(setting, 20000, 100 << 10); }},
    {"Import 1,000 people pointing to one note of 16 MB", 2000, true, kSharedNoteMegabytes,
     [](const Setting& setting) { return MeasureSharedNote(setting, 1000, size_t{16} << 20); }},
    {"Export everything", 500, true, kMegabytes,
     [](const Setting& setting) { return MeasureExport(setting, {EXPSEL_ALL}); }},
    {"Export the descendants of the earliest person", 500, true, kMegabytes,
     [](const Setting& setting) {
         return MeasureExport(setting, {EXPSEL_DESCENDANTS, 1});
     }},
};

}  // namespace
}  // namespace bench
