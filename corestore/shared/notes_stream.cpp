#include "corestore/shared/notes_stream.h"

#include <optional>
#include <utility>

namespace korveld {
namespace {

constexpr char kParagraphFlag = 1;
constexpr size_t kMaxLineLength = 79;
// A line at least this long that does not end a sentence is taken to have been wrapped.
constexpr size_t kWrappedLineLength = 50;
constexpr size_t kBlockData = sizeof NotesBlock::data;
constexpr size_t kNone = std::string_view::npos;

// How a line that has no joint byte meets the next, judged from their lengths. `line` ends the
// text so far, and `length` is as much of it as the judgement counts.
NoteJoint Guess(std::string_view line, size_t length, std::string_view next) {
    const bool endsSentence = line.ends_with('.');
    if (endsSentence && length == kMaxLineLength) {
        return next.starts_with(' ') ? NoteJoint::None : NoteJoint::Blank;
    }
    if (next.starts_with(' ')) return NoteJoint::LineBreak;
    const size_t firstWord = next.substr(0, next.find(' ')).size();
    const bool wrapped =
        length + 1 + firstWord > kMaxLineLength || (length >= kWrappedLineLength && !endsSentence);
    return wrapped ? NoteJoint::Blank : NoteJoint::LineBreak;
}

// Takes the joint byte off the end of a line that has other characters too.
std::optional<NoteJoint> TakeJoint(std::string& line) {
    if (line.size() < 2 || !IsJoint(line.back())) return std::nullopt;
    const char joint = line.back();
    line.pop_back();
    return joint == kRunsOn ? NoteJoint::None : NoteJoint::LineBreak;
}

// The text's paragraphs, each as its lines, without what the stream cannot hold.
std::vector<std::vector<std::string>> ParagraphsOf(std::string_view text) {
    std::vector<std::vector<std::string>> paragraphs;
    std::string line;
    bool inParagraph = false;
    const auto endLine = [&] {
        // An empty line ends the paragraph, however many follow it.
        if (line.empty()) {
            inParagraph = false;
            return;
        }
        if (!std::exchange(inParagraph, true)) paragraphs.emplace_back();
        paragraphs.back().push_back(std::exchange(line, {}));
    };
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            if (text.substr(at).starts_with(kLineBreak)) ++at;
            endLine();
        } else if (!IsStreamMark(c)) {
            line += c;
        }
    }
    endLine();
    return paragraphs;
}

class LineWriter {
public:
    // `follows`: the stream goes on from others' lines.
    explicit LineWriter(bool follows = false) : follows_(follows) {}

    void AddParagraph(const std::vector<std::string>& lines) {
        startsParagraph_ = true;
        for (size_t i = 0; i < lines.size(); ++i) {
            AddLine(lines[i], i + 1 < lines.size() ? lines[i + 1] : "");
        }
    }

    std::string Finish() { return std::move(stream_); }

private:
    // One line of the text, in as many stored lines as it takes. `next` is the line that follows
    // it in the paragraph, if any.
    void AddLine(std::string_view rest, std::string_view next) {
        for (;;) {
            if (rest.size() <= kMaxLineLength) {
                if (next.empty() || Reads(rest, NoteJoint::LineBreak, next)) return Store(rest);
                if (rest.size() < kMaxLineLength) return Store(rest, kBreaksAfter);
            }
            // Cut at the last blank of the full line, or failing that at the blank after it.
            size_t blank = LastBlank(rest, kMaxLineLength - 1);
            if (blank == kNone) blank = LastBlank(rest, kMaxLineLength);
            if (blank != kNone &&
                Reads(rest.substr(0, blank), NoteJoint::Blank, rest.substr(blank + 1))) {
                Store(rest.substr(0, blank));
                rest.remove_prefix(blank + 1);
                continue;
            }
            // A marked cut still falls after a blank where it can; the blank ends the line.
            const size_t runOnBlank = LastBlank(rest, kMaxLineLength - 2);
            const size_t cut = runOnBlank == kNone ? kMaxLineLength - 1 : runOnBlank + 1;
            Store(rest.substr(0, cut), kRunsOn);
            rest.remove_prefix(cut);
        }
    }

    // Whether `line` without a joint byte would be read to meet `next` with `wanted`.
    bool Reads(std::string_view line, NoteJoint wanted, std::string_view next) const {
        // The reader leaves a first line's indent out of its length.
        const size_t length = line.size() - (IsFirstLine() && line.starts_with(' '));
        // Where the next line is cut decides only whether a word of 78 or more fits after nothing.
        const size_t nextWord = std::min(next.find(' '), next.size());
        if (length == 0 && !next.starts_with(' ') && nextWord >= kMaxLineLength - 1) return false;
        return Guess(line, length, next.substr(0, kMaxLineLength - 1)) == wanted;
    }

    // The last blank at `limit` or before that has characters on both sides of it.
    static size_t LastBlank(std::string_view rest, size_t limit) {
        for (size_t at = std::min(limit, rest.size() - 2); at >= 1; --at) {
            if (rest[at] == ' ') return at;
        }
        return kNone;
    }

    void Store(std::string_view line, char joint = 0) {
        stream_ += std::exchange(startsParagraph_, false) ? kParagraphFlag : '\0';
        stream_ += line;
        if (joint) stream_ += joint;
        stream_ += '\0';
    }

    bool IsFirstLine() const { return stream_.empty() && !follows_; }

    bool follows_;
    std::string stream_;
    bool startsParagraph_ = true;
};

std::string Encode(std::string_view text, LineWriter writer) {
    for (const std::vector<std::string>& paragraph : ParagraphsOf(text)) {
        writer.AddParagraph(paragraph);
    }
    return writer.Finish();
}

// The lines as they lie, joint bytes included.
std::vector<NoteLine> StoredLinesOf(std::string_view stream) {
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

}  // namespace

std::string EncodeNotes(std::string_view text) {
    return Encode(text, LineWriter());
}

std::string EncodeFollowingNotes(std::string_view text) {
    return Encode(text, LineWriter(/*follows=*/true));
}

std::vector<NoteLine> DecodeNoteLines(std::string_view stream) {
    std::vector<NoteLine> lines = StoredLinesOf(stream);
    // Every joint byte comes off first: a guess weighs the next line's text, and that line's own
    // joint byte is not part of it.
    std::vector<std::optional<NoteJoint>> marked(lines.size());
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].startsParagraph) marked[i] = TakeJoint(lines[i - 1].text);
    }
    size_t length = 0;  // Of the line before, as the guess counts it.
    for (size_t i = 0; i < lines.size(); ++i) {
        NoteLine& line = lines[i];
        size_t uncounted = 0;
        if (i == 0) {
            uncounted = line.text.starts_with(' ');
        } else if (line.startsParagraph) {
            line.joint = NoteJoint::Paragraph;
        } else if (marked[i]) {
            line.joint = *marked[i];
        } else {
            line.joint = Guess(lines[i - 1].text, length, line.text);
            // The line's own blank stands in for the one that joins it.
            if (line.joint == NoteJoint::None) uncounted = 2;
        }
        length = line.text.size() - std::min(uncounted, line.text.size());
    }
    return lines;
}

std::string JoinNoteLines(const std::vector<NoteLine>& lines) {
    std::string text;
    for (const NoteLine& line : lines) {
        switch (line.joint) {
            case NoteJoint::Paragraph:
                if (!text.empty()) text += kParagraphBreak;
                break;
            case NoteJoint::LineBreak:
                text += kLineBreak;
                break;
            case NoteJoint::Blank:
                text += ' ';
                break;
            case NoteJoint::None:
                break;
        }
        text += line.text;
    }
    return text;
}

}  // namespace korveld
