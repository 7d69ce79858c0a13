/*
 * Writes an export as GEDCOM lines to a LineOutput, in the order in which the caller hands over
 * the records. Open creates the output and the writer with its progress dialog and selection.
 * Individuals and families start with BeginRecord, which also notices Cancel. The events of an
 * individual come from the tables in event_tags.h, and a shrinking list of notes passes from event
 * to event, so that the rest can go out as general notes. Close finishes the file only after
 * WriteTrailer has marked it complete.
 */
#include "gedcom/writing/gedcom_writer.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "platform/file.h"
#include "platform/text.h"

namespace trelox {
namespace {

using platform::FieldText;

// Indexed by the EXPTYPE_ values, so the order must match theirs.
constexpr std::string_view kTypeNames[] = {"Standard", "Grennock", "Corbalt"};

// Our own import reads this name byte for byte.
constexpr std::string_view kCharacterSetName = "WINDOWS-1252";

// Skips the leading letter: "I25" gives 25. An empty reference, or one without digits after the
// letter, gives 0.
int32_t RecordNumberOf(std::string_view xref) {
    int32_t number = 0;
    if (!xref.empty()) std::from_chars(xref.data() + 1, xref.data() + xref.size(), number);
    return number;
}

// A blank in a NAME line separates two names.
template <size_t N>
std::string_view Underscored(char (&name)[N]) {
    std::replace(name, name + FieldText(name).size(), ' ', '_');
    return FieldText(name);
}

template <size_t N>
std::string_view Capitalised(char (&date)[N]) {
    for (char& c : date) c = platform::AsciiUpper(c);
    return FieldText(date);
}

}  // namespace

std::unique_ptr<GedcomWriter> GedcomWriter::Open(const std::string& path,
                                                 const TransferOptions& options) {
    // Values are stored text in Windows-1252, so control characters are blanked as such and not as
    // UTF-8.
    LineOutput output(path, LineOutput::WhenFull::AskForNextDisk, LineOutput::Breaks::AsBlanks);
    if (output.Ok()) return std::make_unique<GedcomWriter>(std::move(output), options);
    // The constructor of LineOutput is silent about a failure, so it is told here, except for
    // kRefused.
    if (platform::LastError() != platform::kRefused) {
        platform::Warn("Could not create GEDCOM file.", "EXPORT FAILED");
    }
    return nullptr;
}

// The selection is given the dialog, so dialog_ has to be built before selection_.
GedcomWriter::GedcomWriter(LineOutput output, const TransferOptions& options)
    : output_(std::move(output)),
      options_(options),
      // A submission to the temple ends with its counts in a message instead.
      dialog_(std::in_place, Direction::Export, options.exportType != EXPTYPE_CORBALT),
      selection_(*dialog_) {
    ShowType();
}

// The results of the single lines can be ignored: a failure sticks in output_, later lines are
// then not written, and the last check covers them all.
bool GedcomWriter::WriteHeader(const GedcomHeaderRecord& header) {
    WriteLine("0 HEAD", {});
    // A product without a system still gets this line, with no value, because its "2 NAME" line
    // needs a parent at level 1.
    if (header.system[0] || header.product[0]) WriteLine("1 SOUR", FieldText(header.system));
    WriteLineIfAny("2 VERS", FieldText(header.version));
    WriteLineIfAny("2 NAME", FieldText(header.product));
    WriteLineIfAny("1 DEST", FieldText(header.destination));
    WriteLineIfAny("1 DATE", FieldText(header.date));
    WriteLineIfAny("1 FILE", FieldText(header.file));
    // Without this parent, the "2 VERS" below would belong to whatever line came before it.
    if (header.gedcomVersion[0]) WriteLine("1 GEDC", {});
    WriteLineIfAny("2 VERS", FieldText(header.gedcomVersion));
    // Values go out as they are stored. Without this line, readers take them for Latin-1, which
    // lacks the euro sign, the curly quotes and the dashes.
    WriteLine("1 CHAR", kCharacterSetName);
    return output_.Ok();
}

bool GedcomWriter::WriteSubmitter(const GedcomSubmitRecord& submitter) {
    // This pointer still belongs to the header, which has to be the record written just before.
    // The next line, at level 0, ends the header and begins the submitter's own record.
    WritePointerIfAny("1 SUBM", "S1");
    WriteLine("0 @S1@ SUBM", {});
    WriteLineIfAny("1 NAME", FieldText(submitter.name));
    WriteLineIfAny("1 ADDR", FieldText(submitter.address[0]));
    WriteLineIfAny("2 CONT", FieldText(submitter.address[1]));
    WriteLineIfAny("2 CONT", FieldText(submitter.address[2]));
    WriteLineIfAny("1 PHON", FieldText(submitter.phone));
    return output_.Ok();
}

bool GedcomWriter::WriteIndividual(GedcomIndivRecord& individual, std::string_view xref) {
    if (!BeginRecord(xref, "INDI")) return false;
    dialog_->ShowIndividuals(++individualCount_);

    WriteName(individual);
    WriteLineIfAny("1 TITL", FieldText(individual.title));
    if (individual.sex) WriteLine("1 SEX", {&individual.sex, 1});
    // A working list: WriteEvent takes out the notes that it writes as sources, so the events must
    // come before the general notes.
    Notes notes = SelectedNotesOf(xref);
    for (const auto& [kind, field] : kIndividualEvents) WriteEvent(kind, individual.*field, notes);
    for (const auto& [kind, field] : kIndividualOrdinances)
        WriteEvent(kind, individual.*field, notes);
    WriteLineIfAny("1 REFN", FieldText(individual.id));
    // For EXPTYPE_CORBALT the notes that no event took are left out of the file.
    if (options_.exportType != EXPTYPE_CORBALT) WriteGeneralNotes(notes);
    return output_.Ok();
}

// Adds a line at level 1 to the record that is still open, so it must come before the next record
// begins.
bool GedcomWriter::WriteLink(std::string_view familyXref, bool asSpouse) {
    WritePointerIfAny(asSpouse ? "1 FAMS" : "1 FAMC", familyXref);
    return output_.Ok();
}

bool GedcomWriter::WriteFamily(GedcomMarrRecord& family, std::string_view xref) {
    if (!BeginRecord(xref, "FAM")) return false;
    dialog_->ShowMarriages(++familyCount_);

    WritePointerIfAny("1 HUSB", FieldText(family.husband));
    WritePointerIfAny("1 WIFE", FieldText(family.wife));
    for (const GedcomChildNode* node = family.children; node; node = node->next) {
        WritePointerIfAny("1 CHIL", FieldText(node->child));
    }

    // A marriage has no notes of its own: its sources are among those of the partners.
    Notes notes;
    // WriteEvent looks at the notes only under this option, so otherwise they are not even read.
    if (options_.taggedNotes) {
        notes = SelectedNotesOf(FieldText(family.husband));
        // The husband's notes come first, so his sources precede hers under the same event.
        std::ranges::move(SelectedNotesOf(FieldText(family.wife)), std::back_inserter(notes));
    }
    WriteEvent(kMarriage, family.marriage, notes);
    // Another value, such as an unset one, writes no line.
    if (family.divorced == 'Y' || family.divorced == 'N') WriteLine("1 DIV", {&family.divorced, 1});
    WriteEvent(kSealingToSpouse, family.sealing, notes);
    return output_.Ok();
}

bool GedcomWriter::WriteTrailer() {
    WriteLine("0 TRLR", {});
    // True only when no earlier write failed and the user did not quit, as either leaves the
    // output not Ok.
    complete_ = output_.Ok();
    return complete_;
}

bool GedcomWriter::Close() {
    dialog_.reset();
    // Without its trailer, the file would pass for all that was asked for.
    if (!complete_) output_.Abandon();
    // Finish also fails after Abandon. A user who quit knows that the file is not whole, so that
    // counts as success; otherwise the result is false. Neither case shows the counts.
    if (!output_.Finish()) return quit_;
    if (options_.exportType == EXPTYPE_CORBALT) {
        platform::Inform(platform::Format("%d Individuals Exported\n%d Marriages Exported",
                                          individualCount_, familyCount_),
                         TitleOf(Direction::Export));
    }
    return true;
}

void GedcomWriter::ShowType() {
    const int16_t type = options_.exportType;
    const bool known = type >= 0 && type < std::ssize(kTypeNames);
    dialog_->ShowStatus("Type: " + std::string(known ? kTypeNames[type] : ""));
}

bool GedcomWriter::BeginRecord(std::string_view xref, std::string_view tag) {
    // When End returns true, the type and zero counts are put back on the dialog before the
    // records are counted there.
    if (selection_.End()) {
        ShowType();
        dialog_->ShowIndividuals(0);
        dialog_->ShowMarriages(0);
    }
    // Testing the output first spares the user the question after a failure. Withdraw leaves the
    // output not Ok, so the WriteLine below returns false without a message and the caller stops.
    if (output_.Ok() && dialog_->UserQuits()) {
        output_.Withdraw();
        quit_ = true;
    }
    return output_.WriteLine({"0 @", xref, "@ ", tag});
}

// A value that begins with "@" would be read as a pointer to a record: "@@" is its escape.
void GedcomWriter::WriteLine(std::string_view levelAndTag, std::string_view value) {
    // An empty value leaves no blank at the end: "1 GEDC". The value "@home" becomes "1 NOTE
    // @@home"; an "@" further on is not doubled.
    output_.WriteLine({levelAndTag,
                       value.empty()            ? ""
                       : value.starts_with('@') ? " @"
                                                : " ",
                       value});
}

void GedcomWriter::WriteLineIfAny(std::string_view levelAndTag, std::string_view value) {
    if (!value.empty()) WriteLine(levelAndTag, value);
}

// Goes straight to the output, because WriteLine would double the "@" that opens the pointer.
void GedcomWriter::WritePointerIfAny(std::string_view levelAndTag, std::string_view xref) {
    if (!xref.empty()) output_.WriteLine({levelAndTag, " @", xref, "@"});
}

// An empty given name keeps its blank, so that each is read back into the place it came from.
void GedcomWriter::WriteName(GedcomIndivRecord& individual) {
    auto& [first, second, third] = individual.given;
    // Given names "Mary Ann", "" and "Lee" with the surname "Van Horn" make "1 NAME Mary_Ann
    // Lee/Van_Horn/", with two blanks around the empty name.
    output_.WriteLine({"1 NAME ", Underscored(first), " ", Underscored(second), " ",
                       Underscored(third), "/", Underscored(individual.surname), "/"});
}

// Serves events and ordinances alike: the overloads of IsEmpty and WriteWhere choose between a
// place and a temple.
template <typename Event>
void GedcomWriter::WriteEvent(const EventKind& kind, Event& event, Notes& notes) {
    // Notes tagged for an empty event stay in the list, so an individual's can still go out as
    // general notes.
    if (IsEmpty(event)) return;
    WriteLine("1", kind.tag);
    WriteLineIfAny("2 DATE", Capitalised(event.date));
    WriteWhere(event);
    if (options_.taggedNotes) WriteSources(kind, notes);
}

void GedcomWriter::WriteSources(const EventKind& kind, Notes& notes) {
    const auto isSource = [&](const NoteParagraph& note) { return note.tag == kind.noteTag; };
    for (const NoteParagraph& note : notes) {
        if (!isSource(note)) continue;
        const std::string_view first = note.lines.front().text;
        // Drops the tag and the character after it: "!BIRTH: Parish register" gives "Parish
        // register". For a line that holds just the tag, min keeps the start within the text,
        // where substr would otherwise throw.
        WriteLine("2 SOUR", first.substr(std::min(note.tag.size() + 1, first.size())));
        WriteContinuations(note, "3 CONT", "3 CONC");
    }
    // Erased after the loop, which would lose its place otherwise. What is gone cannot be written
    // again as a general note.
    std::erase_if(notes, isSource);
}

void GedcomWriter::WriteWhere(const GedcomEvent& event) {
    std::string place;
    for (const auto& part : event.place) place.append(FieldText(part)).append(",");
    // Inner commas keep the parts in their places: "Leeds", "", "England", "" gives
    // "Leeds,,England". With four empty parts, npos + 1 is 0, so the text becomes empty and no
    // line is written.
    place.resize(place.find_last_not_of(',') + 1);
    WriteLineIfAny("2 PLAC", place);
}

void GedcomWriter::WriteWhere(const GedcomOrdinance& ordinance) {
    WriteLineIfAny("2 TEMP", FieldText(ordinance.temple));
}

void GedcomWriter::WriteGeneralNotes(const Notes& notes) {
    for (const NoteParagraph& note : notes) {
        WriteLine("1 NOTE", note.lines.front().text);
        WriteContinuations(note, "2 CONT", "2 CONC");
    }
}

// Each stored line after the first on a line of its own. One that runs on without a blank is
// continued with CONC, which a reader joins on as it stands, "@" and all; so a word that the store
// cut at the end of a line comes back whole.
void GedcomWriter::WriteContinuations(const NoteParagraph& note, std::string_view cont,
                                      std::string_view conc) {
    // Starts at 1 because the caller has written the first line after its NOTE or SOUR tag.
    for (size_t i = 1; i < note.lines.size(); ++i) {
        const korveld::NoteLine& line = note.lines[i];
        if (line.joint == korveld::NoteJoint::None) {
            output_.WriteLine({conc, " ", line.text});
        } else {
            WriteLine(cont, line.text);
        }
    }
}

GedcomWriter::Notes GedcomWriter::SelectedNotesOf(std::string_view xref) const {
    if (options_.notes == NOTESEL_NONE) return {};
    Notes notes = ReadNoteParagraphs(RecordNumberOf(xref));
    std::erase_if(notes, [this](const NoteParagraph& note) {
        // The NOTESEL_ values work as bits: untagged is 1, tagged 2 and all 3. With 1 chosen, a
        // tagged note gives 1 & 2 = 0 and is dropped. A contact note needs contactLines as well,
        // whatever its tag.
        const int16_t selectedBy = note.tag.empty() ? NOTESEL_UNTAGGED : NOTESEL_TAGGED;
        return !(options_.notes & selectedBy) || (note.isContact && !options_.contactLines);
    });
    return notes;
}

}  // namespace trelox
