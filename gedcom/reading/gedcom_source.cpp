#include "gedcom/reading/gedcom_source.h"

#include <optional>
#include <utility>

#include "gedcom/shared/status_dialog.h"
#include "platform/host.h"
#include "platform/path.h"

namespace trelox {
namespace {

// With nobody there to answer, every request for a disk is cancelled and every quit declined.
constexpr int kMaxCancelledRequests = 5;

// NULs and the end-of-file byte pad some files after their trailer.
bool IsBlank(std::string_view text) {
    using namespace std::string_view_literals;
    return text.find_first_not_of(" \t\x1A\0"sv) == std::string_view::npos;
}

// The folder that holds the next volume, or nothing for Cancel.
std::optional<std::string> AskForDisk(const std::string& name, const std::string& lastFolder) {
    return platform::AskForDisk("Insert disk with file:\n\n" + name, TitleOf(Direction::Import),
                                platform::Icon::Information, lastFolder);
}

void WarnOfFile(const char* problem, const std::string& path) {
    platform::Warn(problem + platform::FileNameOf(path), TitleOf(Direction::Import));
}

// Between the lines that the listing quotes for a joined line.
constexpr std::string_view kListedJoin = "\r\n  ";

bool IsTrailer(std::string_view text) {
    return ParseLine(0, text).IsTrailer();
}

// Most lines are not, which this tells without taking them apart.
bool MayContinue(std::string_view text) {
    return text.size() >= 6 && text.substr(2, 4) == "CONC";
}

// GEDCOM puts CONC one level below the line that it continues, which may be a CONT.
bool Continues(const GedcomLine& next, const GedcomLine& line) {
    return next.tag == "CONC" && line.level != GedcomLine::kNoLevel &&
           (next.level == line.level + 1 || (line.tag == "CONT" && next.level == line.level));
}

// No more than the longest line that is read.
void AppendUpToLongest(std::string& to, std::string_view text) {
    to.append(
        text.substr(0, LineInput::kMaxLineLength - std::min(to.size(), LineInput::kMaxLineLength)));
}

}  // namespace

GedcomSource::GedcomSource(std::string path)
    : path_(std::move(path)),
      input_(path_),
      folders_{{kFirstVolume, platform::DirectoryOf(path_)}},
      characterSet_(std::make_shared<CharacterSetChoice>()) {}

GedcomSource::GedcomSource(const GedcomSource& import, int volume, size_t bufferSize)
    : path_(import.path_),
      input_(VolumePath(import.FolderOf(volume), path_, volume), bufferSize),
      bufferSize_(bufferSize),
      volume_(volume),
      import_(&import),
      folders_{{volume, import.FolderOf(volume)}},
      characterSet_(import.characterSet_),
      undoublesEvery_(import.undoublesEvery_) {}

const std::string& GedcomSource::FolderOf(int volume) const {
    const auto found = folders_.find(volume);
    return found != folders_.end() ? found->second : folders_.at(volume_);
}

bool GedcomSource::ReadHead() {
    return AdvanceInVolume() && line_.BeginsRecord() && line_.tag == "HEAD";
}

bool GedcomSource::Advance() {
    while (!stopped_) {
        if (std::exchange(unread_, false) || AdvanceInVolume()) return true;
        if (!MoveToNextVolume()) break;
    }
    return false;
}

void GedcomSource::Seek(Position position) {
    if (stopped_) return;
    unread_ = false;
    hasNext_ = false;
    afterTrailer_ = false;
    lineCount_ = position.linesBefore;
    if (position.volume != volume_) AskForVolume(position.volume);
    input_.Seek(position.offset);
}

bool GedcomSource::AdvanceInVolume() {
    if (!TakeNextLine()) return false;
    const bool joined = JoinContinuations();
    TakeLine(joined ? joined_ : text_.text, joined ? listed_ : text_.text);
    line_.length = joined ? joinedLength_ : text_.length;
    line_.cut = joined ? joinedCut_ : text_.length > text_.text.size();
    if (line_.BeginsRecord()) afterTrailer_ = line_.IsTrailer();
    return true;
}

// The level, cross-reference and tag are taken apart before the value is turned into stored
// characters, and the value alone is turned: a combining mark at its start must not join the
// blank after the tag.
void GedcomSource::TakeLine(std::string_view whole, std::string_view listed) {
    const int64_t number = linePosition_.linesBefore + 1;
    const std::string_view nextLine = hasNext_ ? std::string_view(next_.text) : std::string_view();
    characterSet_->See(whole, nextLine, input_.Buffered(), number);
    line_ = ParseLine(number, whole, listed);
    const CharacterSet set = characterSet_->Set();
    if (set == CharacterSet::Bytes || IsAscii(whole)) return UndoubleAtSigns(listed);

    const size_t valueAt =
        line_.value.data() ? static_cast<size_t>(line_.value.data() - whole.data()) : whole.size();
    std::string value;
    const bool headWhole = ToStored(set, whole.substr(0, valueAt), stored_);
    const bool valueWhole = ToStored(set, whole.substr(valueAt), value);
    stored_ += value;
    line_ = ParseLine(number, stored_, listed);
    line_.lossy = !headWhole || !valueWhole;
    UndoubleAtSigns(listed);
}

// The parser has taken the first of a leading "@@" off; of the value's other "@@", each is one "@".
// What a CONC line holds goes on in the middle of a value, where its first "@@" is one too.
void GedcomSource::UndoubleAtSigns(std::string_view listed) {
    if (!undoublesEvery_ || line_.value.empty()) return;
    const std::string_view stored = line_.stored;
    const size_t from =
        static_cast<size_t>(line_.value.data() - stored.data()) + (line_.tag == "CONC" ? 0 : 1);
    if (stored.find("@@", from) == std::string_view::npos) return;
    undoubled_.assign(stored.substr(0, from));
    for (size_t at = from; at < stored.size(); ++at) {
        undoubled_ += stored[at];
        if (stored[at] == '@' && at + 1 < stored.size() && stored[at + 1] == '@') ++at;
    }
    const bool lossy = line_.lossy;
    line_ = ParseLine(line_.number, undoubled_, listed);
    line_.lossy = lossy;
}

bool GedcomSource::ReadNonBlank(ReadText& read, Position& position) {
    // After a stop no volume is open: the header's own readings end there too.
    if (missedVolume_ || stopped_) return false;
    do {
        position = {volume_, input_.Offset(), lineCount_};
        const bool gotLine = input_.ReadLine(read.text);
        read.length = input_.LastLength();
        if (!gotLine) {
            stopped_ = input_.Failed();
            if (stopped_)
                WarnOfFile("Could not read file:\n\n",
                           VolumePath(FolderOf(volume_), path_, volume_));
            return false;
        }
        ++lineCount_;
    } while (IsBlank(read.text));
    return true;
}

bool GedcomSource::TakeNextLine() {
    if (!std::exchange(hasNext_, false)) return ReadNonBlank(text_, linePosition_);
    std::swap(text_, next_);
    linePosition_ = nextPosition_;
    return true;
}

bool GedcomSource::ReadAhead() {
    if (!hasNext_ && !stopped_) hasNext_ = ReadNonBlank(next_, nextPosition_);
    // An export that fills a disk goes on on the next one, where a CONC may stand first.
    if (hasNext_ || IsTrailer(text_.text) || !MoveToNextVolume()) return hasNext_;
    hasNext_ = ReadNonBlank(next_, nextPosition_);
    return hasNext_;
}

// The listing quotes each of the joined lines on a line of its own. False when no line continues
// this one. What goes beyond the longest line that is read is passed over, but counted.
bool GedcomSource::JoinContinuations() {
    std::optional<GedcomLine> line;
    bool joined = false;
    while (ReadAhead() && MayContinue(next_.text)) {
        if (!line) line = ParseLine(0, text_.text);
        const GedcomLine next = ParseLine(0, next_.text);
        if (!Continues(next, *line)) break;
        if (!std::exchange(joined, true)) {
            joined_ = text_.text;
            listed_ = text_.text;
            joinedLength_ = text_.length;
            joinedCut_ = text_.length > text_.text.size();
            // A line with no value yet needs the blank that ends its tag.
            if (line->value.empty() && !text_.text.ends_with(' ')) joined_ += ' ';
        }
        const size_t before = joined_.size();
        AppendUpToLongest(joined_, next.value);
        joinedCut_ = joinedCut_ || joined_.size() - before < next.value.size() ||
                     next_.length > next_.text.size();
        AppendUpToLongest(listed_, kListedJoin);
        AppendUpToLongest(listed_, next_.text);
        joinedLength_ += kListedJoin.size() + next_.length;
        hasNext_ = false;
    }
    return joined;
}

std::vector<std::string_view> JoinedValues(const GedcomLine& line) {
    std::vector<size_t> lengths;
    size_t total = 0;
    for (std::string_view rest = line.text;;) {
        const size_t end = rest.find(kListedJoin);
        lengths.push_back(ParseLine(0, rest.substr(0, end)).value.size());
        total += lengths.back();
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + kListedJoin.size());
    }
    if (total != line.value.size()) return {line.value};
    std::vector<std::string_view> values;
    std::string_view value = line.value;
    for (const size_t length : lengths) {
        values.push_back(value.substr(0, length));
        value.remove_prefix(length);
    }
    return values;
}

// False when there is none, or it cannot be had.
bool GedcomSource::MoveToNextVolume() {
    if (stopped_ || afterTrailer_ || missedVolume_) return false;
    AskForVolume(volume_ + 1);
    return !stopped_ && !missedVolume_;
}

void GedcomSource::AskForVolume(int volume) {
    // A disk cannot be taken out while a file on it is open.
    input_ = {};
    hasNext_ = false;
    if (import_) return OpenFoundVolume(volume);
    // Desktops mount each disk in a folder named after it, so the user says where the volume is.
    std::string folder = FolderOf(volume);
    for (int cancelled = 0; cancelled < kMaxCancelledRequests;) {
        const std::string name = platform::FileNameOf(VolumePath(folder, path_, volume));
        if (std::optional<std::string> chosen = AskForDisk(name, folder)) {
            folder = std::move(*chosen);
        } else {
            if (ConfirmQuit(Direction::Import)) break;
            ++cancelled;
        }
        const std::string path = VolumePath(folder, path_, volume);
        input_ = LineInput(path);
        if (input_.IsOpen()) {
            volume_ = volume;
            folders_[volume] = folder;
            return;
        }
        WarnOfFile("Could not open file:\n\n", path);
    }
    Stop();
}

void GedcomSource::OpenFoundVolume(int volume) {
    const std::string& folder = import_->FolderOf(volume);
    input_ = LineInput(VolumePath(folder, path_, volume), bufferSize_);
    missedVolume_ = !input_.IsOpen();
    if (missedVolume_) return;
    volume_ = volume;
    folders_[volume] = folder;
}

}  // namespace trelox
