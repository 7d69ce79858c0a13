#include "corestore/shared/notes_stream.h"

#include <utility>

namespace korveld {
namespace {

constexpr char kParagraphFlag = 1;
constexpr size_t kMaxLineLength = 79;
// A line at least this long that does not end a sentence is taken to have been wrapped.
constexpr size_t kWrappedLineLength = 50;
constexpr size_t kBlockData = sizeof NotesBlock::data;

class LineWriter {
public:
    void Add(char c) { line_ += c; }
    bool IsFull() const { return line_.size() == kMaxLineLength; }

    void EndLine() {
        if (line_.empty()) return;
        stream_ += std::exchange(startsParagraph_, false) ? kParagraphFlag : '\0';
        stream_ += std::exchange(line_, {});
        stream_ += '\0';
    }

    void EndParagraph() {
        EndLine();
        startsParagraph_ = true;
    }

    // Moves the unfinished word to the next line.
    void Wrap() {
        const size_t blank = line_.rfind(' ');
        if (line_.back() == '.' || blank == std::string::npos || blank == 0) return EndLine();
        std::string word = line_.substr(blank + 1);
        line_.resize(blank);
        EndLine();
        line_ = std::move(word);
    }

    std::string Finish() {
        EndLine();
        return std::move(stream_);
    }

private:
    std::string stream_;
    std::string line_;
    bool startsParagraph_ = true;
};

bool WasWrapped(std::string_view previous, size_t previousLength, std::string_view line) {
    const bool endsSentence = previous.ends_with('.');
    if (endsSentence && previousLength == kMaxLineLength) return true;
    if (line.starts_with(' ')) return false;
    const size_t firstWord = line.substr(0, line.find(' ')).size();
    return previousLength + 1 + firstWord > kMaxLineLength ||
           (previousLength >= kWrappedLineLength && !endsSentence);
}

}  // namespace

std::string EncodeNotes(std::string_view text) {
    if (text.ends_with(' ')) text.remove_suffix(1);
    LineWriter writer;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const std::string_view passed = text.substr(0, at + 1);
        const std::string_view rest = text.substr(at + 1);
        if (c == '\n') {
            if (passed.ends_with(kParagraphBreak)) {
                writer.EndParagraph();
            } else if (passed.ends_with(kLineBreak) && !rest.starts_with('\r')) {
                writer.EndLine();
            }
        } else if (c != '\r' && c != kParagraphFlag && c != '\0') {
            writer.Add(c);
            if (!writer.IsFull()) continue;
            rest.empty() || rest.starts_with('\r') ? writer.EndLine() : writer.Wrap();
        }
    }
    return writer.Finish();
}

std::vector<NoteLine> DecodeNoteLines(std::string_view stream) {
    constexpr std::string_view kLineEnds("\0\1", 2);
    std::vector<NoteLine> lines;
    size_t at = 0;
    while (at < stream.size()) {
        const bool startsParagraph = stream[at] == kParagraphFlag;
        // Only damage leaves a line without its flag or its NUL; its text is still worth having.
        if (startsParagraph || stream[at] == '\0') ++at;
        const size_t end = std::min(stream.find_first_of(kLineEnds, at), stream.size());
        const bool closed = end < stream.size() && stream[end] == '\0';
        if (end > at) lines.push_back({startsParagraph, std::string(stream.substr(at, end - at))});

        const bool restIsPadding = closed && end == at && !startsParagraph;
        at = restIsPadding ? (end / kBlockData + 1) * kBlockData : end + closed;
    }
    return lines;
}

std::string JoinNoteLines(const std::vector<NoteLine>& lines) {
    std::string text;
    size_t previousLength = 0;
    for (const NoteLine& line : lines) {
        const bool indented = line.text.starts_with(' ');
        size_t uncounted = 0;
        if (text.empty()) {
            uncounted = indented;
        } else if (line.startsParagraph) {
            text += kParagraphBreak;
        } else if (!WasWrapped(text, previousLength, line.text)) {
            text += kLineBreak;
        } else if (indented) {
            uncounted = 2;
        } else {
            text += ' ';
        }
        text += line.text;
        previousLength = line.text.size() - std::min(uncounted, line.text.size());
    }
    return text;
}

}  // namespace korveld
