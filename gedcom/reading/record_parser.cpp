#include "gedcom/reading/record_parser.h"

#include <span>
#include <utility>

#include "corestore/shared/notes_stream.h"
#include "gedcom/reading/field_values.h"
#include "gedcom/reading/gedcom_source.h"
#include "gedcom/shared/chain.h"
#include "platform/text.h"

namespace trelox {
namespace {

// The flag byte that begins the first line of a paragraph in the notes stream.
constexpr char kStartsParagraph = 1;
// Stands before a paragraph that is not the first of the notes: the store counts the indent of
// any other paragraph's first line.
constexpr std::string_view kParagraphBefore("\1.\0", 3);

}  // namespace

void RecordParser::Take(const GedcomLine& line) {
    CloseWhatEndsAt(line);
    noteCut_ = false;
    const bool refused = event_ && event_->Refused();
    if (refused || !(TakeOwnTag(line) || TakeEventDetail(line) || TakeNoteLine(line))) {
        List(line, ContextTag());
    } else if ((line.lossy || line.cut || noteCut_) && lastListed_ != line.number) {
        // Taken, but with "?" for what has no stored byte, or not whole.
        List(line, ContextTag());
    }
}

void RecordParser::List(const GedcomLine& line, std::optional<std::string_view> context) {
    lastListed_ = line.number;
    const LogEntry entry = {line, record_, context};
    log_.Write(entry);
    if (!options_.logToNotes) return;
    // Where the notes have no room for the entry, the listing alone has it.
    std::string note = entry.AsNote();
    if (!noteRoom_.IsSpent() && NoteText(note).size() == note.size()) {
        paragraphs_.push_back(std::move(note));
    }
}

bool RecordParser::IsUnder(const GedcomLine& line, std::string_view tag) const {
    return line.level == 2 && levelOneTag_ == tag;
}

void RecordParser::OpenEvent(const GedcomLine& line, const EventKind& kind, GedcomEvent& event) {
    if (!IsEmpty(event)) return Refuse(line, &kind);
    event_ = Event{.level = line.level, .kind = &kind, .event = &event};
    const std::string_view value = platform::Trim(line.value);
    if (value == "Y") {
        bareEvent_.emplace(line);
    } else if (!value.empty()) {
        List(line);
    }
}

void RecordParser::OpenEvent(const GedcomLine& line, const EventKind& kind,
                             GedcomOrdinance& ordinance, const GedcomOrdinance& known) {
    if (!IsEmpty(ordinance)) return Refuse(line, &kind);
    ordinance = known;
    event_ = Event{.level = line.level, .kind = &kind, .ordinance = &ordinance};
    if (!TakeDate(line.value, kind.dateKind, ordinance)) List(line);
}

void RecordParser::Refuse(const GedcomLine& line, const EventKind* kind) {
    event_ = Event{line.level, kind};
    List(line);
}

const GedcomNoteNode* RecordParser::EndRecord() {
    ListBareEvent();
    for (const StoredParagraph& stored : storedParagraphs_) {
        paragraphs_[stored.paragraph] = TextOf(stored);
    }
    for (const std::string& text : paragraphs_) {
        noteNodes_.push_back({text.c_str(), static_cast<uint32_t>(text.size())});
    }
    return Chain(noteNodes_);
}

void RecordParser::CloseWhatEndsAt(const GedcomLine& line) {
    if (line.level > 1) bareEvent_.reset();
    ListBareEvent();
    if (line.level == GedcomLine::kNoLevel) return;
    if (line.level == 1) levelOneTag_ = line.tag;
    if (event_ && line.level <= event_->level) event_.reset();
    // Some programs write a continuation on the level of the note that it continues.
    const bool continues = line.level > 1 && line.tag == "CONT";
    if (note_ && line.level + continues <= note_->level) note_.reset();
}

void RecordParser::ListBareEvent() {
    if (bareEvent_) List(bareEvent_->Line());
    bareEvent_.reset();
}

bool RecordParser::TakeEventDetail(const GedcomLine& line) {
    if (!event_ || line.level != event_->level + 1) return false;
    const DateKind kind = event_->kind->dateKind;
    if (GedcomEvent* event = event_->event) {
        if (line.tag == "DATE") return TakeDate(line.value, kind, *event);
        return line.tag == "PLAC" && TakePlace(line.value, *event);
    }
    if (line.tag == "DATE") return TakeDate(line.value, kind, *event_->ordinance);
    return line.tag == "TEMP" && TakeTemple(line.value, *event_->ordinance);
}

bool RecordParser::TakeNoteLine(const GedcomLine& line) {
    // Once the room is spent, every further line of notes is listed.
    if (options_.notes == NOTESEL_NONE || noteRoom_.IsSpent()) return false;
    // GEDCOM 7 points to a note record by a tag of its own, and writes no other kind of it.
    if (line.tag == "SNOTE") return !line.pointer.empty() && TakeNoteRecord(line);
    const bool source = line.tag == "SOUR" && (note_ || event_);
    if (source || line.tag == "NOTE") {
        // A source record holds nothing that a note could keep. Our own export writes each note as
        // its text, so there a value that looks like a pointer, such as " @Reed@", is text too.
        if (!line.pointer.empty() && !holdsStoredLines_) return !source && TakeNoteRecord(line);
        std::string& text = paragraphs_.emplace_back();
        if (source) text.append(note_ ? "!NOTE:" : event_->kind->noteTag).append(" ");
        note_ = Note{line.level, paragraphs_.size() - 1};
        if (holdsStoredLines_) {
            storedParagraphs_.push_back({note_->paragraph, paragraphs_.size() == 1});
        }
    } else if (line.tag != "CONT" || !note_ || line.level > note_->level + 1) {
        // A deeper one continues something under the note, such as the text of a source.
        return false;
    }
    if (!storedParagraphs_.empty() && storedParagraphs_.back().paragraph == note_->paragraph) {
        AddStoredLines(line);
    } else {
        std::string& paragraph = paragraphs_[note_->paragraph];
        const size_t from = paragraph.size();
        paragraph.append(NoteText(line.value));
        // Notes take no control character but the tab: each other one is a blank, and the line
        // is listed.
        noteCut_ = platform::BlankControls(std::span(paragraph).subspan(from)) || noteCut_;
        paragraph.append("\r\n");
    }
    OnNoteLine(line);
    return true;
}

// The record's text stands in the place of the line that points to it.
bool RecordParser::TakeNoteRecord(const GedcomLine& line) {
    std::optional<NoteRecords::Text> text = noteRecords_.TextOf(line.pointer, noteRoom_);
    if (!text) return false;
    // What could be read of it is kept.
    if (!text->whole) List(line, ContextTag());
    paragraphs_.push_back(std::move(text->lines));
    note_ = Note{line.level, paragraphs_.size() - 1};
    OnNoteLine(line);
    for (const KeptLine& lossy : text->lossyLines) List(lossy.Line(), "NOTE");
    return true;
}

// The text of a paragraph of stored lines, read by the store's own rules: the lines are put back
// into the stream in which they were stored, with a joint byte where CONC says that one runs on.
// An empty line, which our own export does not write, ends a paragraph as it does in a text.
std::string RecordParser::TextOf(const StoredParagraph& stored) {
    std::string stream(stored.first ? "" : kParagraphBefore);
    bool open = false;
    bool emptyBefore = false;
    for (const StoredLine& line : stored.lines) {
        if (line.text.empty()) {
            emptyBefore = emptyBefore || !line.runsOn;
            continue;
        }
        if (!open || emptyBefore) {
            if (open) stream += '\0';
            stream += kStartsParagraph;
        } else {
            if (line.runsOn) stream += korveld::kRunsOn;
            stream += {'\0', '\0'};
        }
        stream += line.text;
        open = true;
        emptyBefore = false;
    }
    stream += '\0';
    std::vector<korveld::NoteLine> decoded = korveld::DecodeNoteLines(stream);
    if (!stored.first && !decoded.empty()) decoded.erase(decoded.begin());
    return korveld::JoinNoteLines(decoded);
}

void RecordParser::AddStoredLines(const GedcomLine& line) {
    StoredParagraph& stored = storedParagraphs_.back();
    const std::vector<std::string_view> values = JoinedValues(line);
    for (size_t i = 0; i < values.size(); ++i) {
        std::string text(values[i]);
        if (stored.lines.empty()) {
            // A source's tag begins its first line; alone on it, without the blank after it.
            std::string& tag = paragraphs_[stored.paragraph];
            if (text.empty() && values.size() == 1 && tag.ends_with(' ')) tag.pop_back();
            text.insert(0, std::exchange(tag, {}));
        }
        // A mark of the stream in a value would be read as one; the store drops them too.
        std::erase_if(text, korveld::IsStreamMark);
        noteCut_ = platform::BlankControls(text) || noteCut_;
        text.resize(NoteText(text).size());
        stored.lines.push_back({std::move(text), i > 0});
    }
}

std::string_view RecordParser::NoteText(std::string_view value) {
    const std::string_view kept = noteRoom_.Take(value);
    noteCut_ = noteCut_ || kept.size() < value.size();
    return kept;
}

std::string_view RecordParser::ContextTag() const {
    if (note_) return "NOTE";
    return event_ && event_->kind ? event_->kind->tag : "";
}

}  // namespace trelox
