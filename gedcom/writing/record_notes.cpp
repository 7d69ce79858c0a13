#include "gedcom/writing/record_notes.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "corestore/korveld/database.h"
#include "corestore/korveld/notes.h"
#include "corestore/korveld/values.h"
#include "corestore/shared/notes_stream.h"
#include "platform/file.h"
#include "platform/text.h"

namespace trelox {
namespace {

constexpr size_t kMaxTagLength = 25;
constexpr std::string_view kContactTags[] = {"MAILADDRESS:", "TELEPHONE:", "CONTACT_NAME:"};

// The store hands out notes as running text; only their blocks show where the lines break.
std::string ReadStream(int32_t head) {
    const platform::File file = platform::File::Duplicate(DLLGETFILEHANDLE(FILEHANDLE_NOTES));
    std::string stream;
    korveld::NotesBlock block = {};
    // A chain with more blocks than a file can hold is a loop.
    for (int32_t number = head, count = 0; number; number = block.next) {
        if (++count > MAX_RECORD_NUMBER ||
            file.ReadAt(number * sizeof block, &block, sizeof block) != sizeof block) {
            throw std::runtime_error("The notes file could not be read.\nRun Check/Repair.");
        }
        stream.append(block.data, sizeof block.data);
    }
    return stream;
}

NoteParagraph ParagraphStartingWith(std::string_view line) {
    const size_t blank = line.find(' ');
    const std::string word = platform::AsciiUpper(line.substr(0, blank));
    // Alone on its line, a word needs its colon to be a tag.
    const bool isTag = word.size() <= kMaxTagLength && word.starts_with('!') &&
                       (blank != std::string_view::npos || word.ends_with(':'));
    return {.tag = isTag ? word : "", .isContact = std::ranges::count(kContactTags, word) > 0};
}

}  // namespace

std::vector<NoteParagraph> ReadNoteParagraphs(int32_t rin) {
    const int32_t head = DLLISNOTES(rin);
    if (!head) return {};
    std::vector<NoteParagraph> paragraphs;
    for (korveld::NoteLine& line : korveld::DecodeNoteLines(ReadStream(head))) {
        if (line.startsParagraph || paragraphs.empty()) {
            paragraphs.push_back(ParagraphStartingWith(line.text));
        }
        paragraphs.back().lines.push_back(std::move(line));
    }
    return paragraphs;
}

}  // namespace trelox
