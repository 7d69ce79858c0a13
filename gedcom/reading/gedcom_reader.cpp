/*
 * Reads a GEDCOM file in two passes, individuals first and families after, and hands the caller
 * one finished exchange record at a time. ReadHeader must succeed before NextIndividual or
 * NextFamily gives anything, because MayGoOn requires the dialog that it opens. The first pass
 * notes where the first family stands, and NextFamily seeks back there, by which time the
 * individuals' cross-references are known. A level-0 line that ends a record is pushed back for
 * the next reader. StopStoring lists the rest of the file as not stored, and Close shows the
 * listing.
 */
#include "gedcom/reading/gedcom_reader.h"

#include <algorithm>
#include <utility>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace trelox {
namespace {

constexpr std::string_view kHeaderTags[] = {
    "HEAD", "SOUR", "NAME", "VERS", "CORP", "COMM", "ADDR", "CONT", "PHON", "DATA", "DATE",
    "TYPE", "DEST", "TIME", "SUBM", "FILE", "COPR", "GEDC", "FORM", "CHAR", "LANG", "PLAC"};

bool IsHeaderTag(std::string_view tag) {
    return std::ranges::find(kHeaderTags, tag) != std::end(kHeaderTags);
}

// A submitter straight after the header is about the file too.
bool EndsHeader(const GedcomLine& line) {
    return line.BeginsRecord() && line.tag != "HEAD" && line.tag != "SUBM";
}

void WarnOfFailure(const char* text) {
    platform::Warn(text, "IMPORT FAILED");
}

// Our own export names this system in the header.
constexpr std::string_view kOwnSystem = "QZV";

constexpr std::string_view kNotStored = "Not stored: ";

// "individual @I7@ on line 57"
std::string Describe(const GedcomLine& record) {
    std::string text = record.tag == "FAM" ? "family " : "individual ";
    if (record.xref.empty()) {
        text += "without a cross-reference";
    } else {
        text.append("@").append(record.xref).append("@");
    }
    return text + " on line " + std::to_string(record.number);
}

struct Member {
    std::string_view tag;
    std::string_view role;
};

constexpr Member kMembers[] = {{"HUSB", "husband"}, {"WIFE", "wife"}, {"CHIL", "child"}};

}  // namespace

std::unique_ptr<GedcomReader> GedcomReader::Open(const std::string& path,
                                                 const std::string& listDirectory,
                                                 const TransferOptions& options) {
    GedcomSource source(path);
    if (!source.IsOpen()) {
        WarnOfFailure("Could not open GEDCOM file.");
        return nullptr;
    }
    // A GEDCOM file that bears the listing's name must not be emptied to make room for it.
    const std::string listPath = GedcomImportLog::PathFor(path, listDirectory);
    if (!platform::SameFile(path, listPath)) {
        GedcomImportLog log(listPath);
        if (log.Ok()) {
            return std::make_unique<GedcomReader>(std::move(source), std::move(log), options);
        }
        if (platform::LastError() == platform::kRefused) return nullptr;
    }
    WarnOfFailure("Could not create list file.");
    return nullptr;
}

GedcomReader::GedcomReader(GedcomSource source, GedcomImportLog log, const TransferOptions& options)
    : source_(std::move(source)), log_(std::move(log)), options_(options), noteRecords_(source_) {
    // The listing takes the source's own choice object, so it follows the character set as the
    // header or a later line settles it.
    log_.QuoteIn(source_.SharedChoice());
}

bool GedcomReader::ReadHeader() {
    // Its first line would not end where a line of one byte a character does.
    if (source_.StartsAsUtf16() || !source_.ReadHead()) {
        if (!source_.Stopped()) RefuseFile();
        return false;
    }
    // The header is read three times from here: for the character set, for the facts in the
    // listing's heading, and for lines to list.
    const GedcomSource::Position head = source_.LinePosition();
    TakeCharacterSet();
    // Again, in the character set just taken.
    source_.Seek(head);
    // Steps onto the HEAD line again. ReadHeaderFacts stops at a level-0 line, so without this it
    // would meet HEAD first and read nothing.
    source_.AdvanceInVolume();
    const std::string sourceName = ReadHeaderFacts();
    CharacterSetChoice& characterSet = source_.Choice();
    log_.WriteHeader(platform::FileNameOf(source_.Path()), platform::StoredToUtf8(sourceName),
                     characterSet.Sentence());
    // Set after the heading is written: a choice made while the facts were read is already in its
    // sentence, and only a later one needs a notice. The callback holds `this`, so the reader must
    // not move.
    characterSet.OnDecided(
        [this](const std::string& sentence) { log_.WriteNotice("Character set: " + sentence); });
    source_.Seek(head);
    ListUnknownHeaderLines();
    if (source_.Stopped() || !log_.Ok()) return false;

    dialog_.emplace(Direction::Import);
    dialog_->ShowStatus("Source: " + platform::StoredToUtf8(sourceName));
    return true;
}

const GedcomIndivRecord* GedcomReader::NextIndividual(int32_t rin) {
    if (readingFamilies_ || !MayGoOn() || !SkipToIndividual()) return nullptr;
    lastRecord_ = source_.LinePosition();
    // Kept as text because ReadRecord moves the source on, while ListNotesCut and ListRespelling
    // must still name this record.
    lastRecordName_ = Describe(source_.Line());
    lastRin_ = rin;
    individual_.emplace(rin, individuals_,
                        RecordParser::Context{log_, noteRecords_, options_, fromOwnExport_});
    if (!ReadRecord(*individual_, individuals_.xrefs, rin)) return nullptr;
    dialog_->ShowIndividuals(++individualCount_);
    return individual_->Finish();
}

const GedcomMarrRecord* GedcomReader::NextFamily(int32_t mrin) {
    if (!MayGoOn()) return nullptr;
    if (firstFamily_ && !std::exchange(readingFamilies_, true)) source_.Seek(*firstFamily_);
    if (!firstFamily_ || !SkipToFamily()) {
        // After an early stop, families not yet read could still have confirmed the links, so
        // nothing is listed as unconfirmed.
        if (!source_.Stopped()) {
            individuals_.links.ListUnconfirmed(log_);
            noteRecords_.ListUnused(log_);
        }
        return nullptr;
    }
    lastRecord_ = source_.LinePosition();
    lastRecordName_ = Describe(source_.Line());
    // Destroys the previous parser, and with it the family record that the last call returned.
    family_.emplace(mrin, source_.Line().xref, individuals_,
                    RecordParser::Context{log_, noteRecords_, options_, fromOwnExport_});
    if (!ReadRecord(*family_, families_, mrin)) return nullptr;
    dialog_->ShowMarriages(++familyCount_);
    return family_->Finish();
}

std::string GedcomReader::StopStoring() {
    if (!lastRecord_ || source_.Stopped()) return {};
    source_.Seek(*lastRecord_);
    if (!source_.Advance()) return {};
    const std::string where = Describe(source_.Line());
    // Pushed back so that the lists below begin with this record itself.
    source_.Unread();
    stopListed_ = true;
    log_.WriteText("The import stopped part-way, at the " + where + ".");
    log_.WriteText({});
    // During the first pass no family has been handed out yet, so the rest of the individuals are
    // listed and then the families from the first. During the second, the source already stands at
    // the last family handed out, and the ones before it are left out.
    if (!readingFamilies_) {
        individuals_.links.Forget(lastRin_);
        ListIndividualsNotStored();
        if (firstFamily_) source_.Seek(*firstFamily_);
    }
    if (firstFamily_) ListFamiliesNotStored();
    log_.WriteText({});
    individuals_.links.ListUnconfirmed(log_);
    noteRecords_.ListUnused(log_);
    source_.Stop();
    return where;
}

void GedcomReader::ListNotesCut(int32_t rin, int64_t kept, int64_t total) {
    if (!lastRecord_) return;
    log_.WriteText("The notes file has no room for all the notes of the " + lastRecordName_ +
                   ": RIN " + std::to_string(rin) + " keeps " + Grouped(kept) + " of their " +
                   Grouped(total) + " characters.");
    log_.WriteText({});
}

void GedcomReader::ListRespelling(std::string_view stored, std::string_view respelt) {
    if (!lastRecord_) return;
    log_.WriteText("\"" + platform::StoredToUtf8(stored) + "\" is now spelt \"" +
                   platform::StoredToUtf8(respelt) + "\" in every record, as the " +
                   lastRecordName_ + " spells it.");
    log_.WriteText({});
}

void GedcomReader::Undone() {
    stopListed_ = true;
    log_.WriteText({});
    log_.WriteText("Nothing was imported: the database could not be written, and is as it was.");
}

void GedcomReader::Close() {
    // The dialog goes first: as it goes, it brings the main window to the front.
    dialog_.reset();
    if (source_.Stopped() && !stopListed_) {
        log_.WriteText("The import stopped before the end of the file, and read no more of it.");
    }
    log_.Show();
}

// A GEDCOM 7 file is UTF-8 whatever else it says, and a byte-order mark says UTF-8; failing both,
// the header's CHAR line, and failing that, who wrote the file or else the text itself.
void GedcomReader::TakeCharacterSet() {
    std::optional<std::string> named;
    std::string levelOneTag;
    bool version7 = false;
    bool ownExport = false;
    while (source_.AdvanceInVolume() && !source_.Line().BeginsRecord()) {
        const GedcomLine& line = source_.Line();
        if (line.level == 1) levelOneTag = line.tag;
        if (line.level == 1 && line.tag == "SOUR")
            ownExport = platform::Trim(line.value) == kOwnSystem;
        if (line.level == 1 && line.tag == "CHAR" && !named &&
            !platform::Trim(line.value).empty()) {
            named = line.value;
        }
        const std::string_view version = platform::Trim(line.value);
        // VERS also stands under SOUR, where it is the writing program's version, so the level-1
        // tag above it decides. Under GEDC, "7" and "7.0.1" count as version 7, while "5.5.1" and
        // "70" do not.
        if (line.level == 2 && line.tag == "VERS" && levelOneTag == "GEDC") {
            version7 = version == "7" || version.starts_with("7.");
        }
    }
    source_.UndoubleEveryAtSign(!version7 && !ownExport);
    CharacterSetChoice& characterSet = source_.Choice();
    using Evidence = CharacterSetChoice::Evidence;
    if (version7) {
        characterSet.Take(Evidence::Version7);
    } else if (source_.HadByteOrderMark()) {
        characterSet.Take(Evidence::ByteOrderMark);
    } else if (named) {
        characterSet.Take(Evidence::Header, *named);
    } else if (ownExport) {
        // Before its header named the set, our export wrote the same bytes without saying so.
        characterSet.Take(Evidence::OwnExport);
    } else {
        characterSet.WaitForText();
    }
}

// The name of the program that wrote the file or, failing that, its identifier, in stored
// characters; and whether that is ours.
std::string GedcomReader::ReadHeaderFacts() {
    std::string system;
    std::string product;
    // The first SOUR and the first NAME count, at whatever level. With "1 SOUR XY" and "2 NAME
    // Family Book" the result is "Family Book"; without the NAME line it is "XY".
    while (source_.AdvanceInVolume() && !source_.Line().BeginsRecord()) {
        const GedcomLine& line = source_.Line();
        if (line.tag == "SOUR" && system.empty()) system = line.value;
        if (line.tag == "NAME" && product.empty()) product = line.value;
    }
    fromOwnExport_ = platform::Trim(system) == kOwnSystem;
    GedcomHeaderRecord header = {};
    platform::SetField(header.product, product.empty() ? system : product);
    return header.product;
}

// The import does not start: the listing says why.
void GedcomReader::RefuseFile() {
    const bool utf16 = source_.StartsAsUtf16();
    WarnOfFailure(utf16 ? "The GEDCOM file is written in UTF-16, which cannot be read.\n"
                          "Save it in UTF-8, and import it again."
                        : "Invalid GEDCOM file.");
    log_.WriteHeader(platform::FileNameOf(source_.Path()), {}, {});
    log_.WriteText(
        utf16 ? "Nothing was imported: the file is written in UTF-16, which cannot be read."
              : "Nothing was imported: the file does not begin with a GEDCOM header.");
}

void GedcomReader::ListUnknownHeaderLines() {
    bool underKnownTag = true;
    while (log_.Ok() && source_.Advance()) {
        const GedcomLine& line = source_.Line();
        if (EndsHeader(line)) return source_.Unread();
        const bool known = IsHeaderTag(line.tag);
        // Only level-1 tags set this, so an unknown one takes its whole group along: under "1 _X",
        // a "2 DATE" is listed although DATE is known. Under a known "1 SOUR", an unknown "2 _Y"
        // is listed alone.
        if (line.level == 1) underKnownTag = known;
        if (!known || !underKnownTag) log_.Write({line});
    }
}

bool GedcomReader::MayGoOn() {
    if (!dialog_ || source_.Stopped()) return false;
    // A quit takes effect here, between records, so a record being read is finished first.
    if (!log_.Ok() || dialog_->UserQuits()) source_.Stop();
    return !source_.Stopped();
}

// The families are left for the second pass, and every other record on the way is listed. Of a
// note record, only what its users do not take.
bool GedcomReader::SkipToIndividual() {
    bool inFamily = false;
    bool inNote = false;
    while (log_.Ok() && source_.Advance()) {
        const GedcomLine& line = source_.Line();
        if (line.BeginsRecord()) {
            if (line.tag == "INDI") return true;
            inFamily = line.tag == "FAM";
            if (inFamily && !firstFamily_) firstFamily_ = source_.LinePosition();
            inNote = IsNoteRecord(line);
            if (inNote) noteRecords_.Add(line.xref, source_.LinePosition());
        }
        // The note's first line and its CONT lines are its text, which noteRecords_ accounts for;
        // anything else in the record, such as "1 CHAN", is listed here at once.
        const bool noteText =
            inNote && (line.BeginsRecord() || (line.level == 1 && line.tag == "CONT"));
        if (!inFamily && !noteText && !line.IsTrailer()) log_.Write({line});
    }
    return false;
}

bool GedcomReader::SkipToFamily() {
    while (source_.Advance()) {
        // Records passed over here were dealt with in the first pass, so nothing is listed a
        // second time.
        if (source_.Line().BeginsRecord() && source_.Line().tag == "FAM") return true;
    }
    return false;
}

void GedcomReader::ListIndividualsNotStored() {
    while (log_.Ok() && source_.Advance()) {
        const GedcomLine& line = source_.Line();
        if (!line.BeginsRecord()) continue;
        if (line.tag == "INDI") log_.WriteText(std::string(kNotStored) + Describe(line));
        // The first pass may have stopped short of any family, so the first one is looked for here
        // as well; StopStoring needs it to list the families.
        if (line.tag == "FAM" && !firstFamily_) firstFamily_ = source_.LinePosition();
    }
}

// With the links that each would have made.
void GedcomReader::ListFamiliesNotStored() {
    std::string entry;
    bool hasLinks = false;
    const auto writeEntry = [&] {
        if (!entry.empty()) log_.WriteText(entry);
        entry.clear();
    };
    while (log_.Ok() && source_.Advance()) {
        const GedcomLine& line = source_.Line();
        if (line.BeginsRecord()) {
            writeEntry();
            if (line.tag == "FAM") entry = std::string(kNotStored) + Describe(line);
            hasLinks = false;
            continue;
        }
        if (entry.empty() || line.level != 1) continue;
        for (const auto& [tag, role] : kMembers) {
            if (line.tag != tag) continue;
            entry.append(std::exchange(hasLinks, true) ? ", " : "; links not made: ")
                .append(role)
                .append(" @")
                .append(XrefIn(line.value))
                .append("@");
        }
    }
    // The last family has no later record to write it out if the file ends there.
    writeEntry();
}

// False when the import stopped before the end of the record, which is then not to be stored.
bool GedcomReader::ReadRecord(RecordParser& parser, XrefIndex& index, int32_t number) {
    // Refers to the source's current line, so it is used up before the first Advance.
    const GedcomLine& first = source_.Line();
    // A record whose cross-reference is not accepted, or whose first line holds a value, is listed
    // but still read.
    if (!index.Add(first.xref, number) || !first.value.empty()) parser.List(first);
    while (log_.Ok() && source_.Advance()) {
        if (source_.Line().BeginsRecord()) {
            // Only another level-0 line, the trailer included, proves the record complete; it is
            // pushed back for the next skip.
            source_.Unread();
            return true;
        }
        parser.Take(source_.Line());
    }
    return false;
}

}  // namespace trelox
