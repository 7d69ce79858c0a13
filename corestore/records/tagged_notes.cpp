/*
 * Lists the tags in notes, and extracts, replaces or skips the paragraphs that begin with one.
 * Text is split into paragraphs, blank ones dropped, and results are joined with a break between
 * paragraphs and none at the end. What TaggedParagraphs returns without tags is the form that
 * ReplaceTaggedParagraphs takes. SkipTaggedParagraphs walks the C string in place and returns a
 * pointer into it.
 */
#include "corestore/records/tagged_notes.h"

#include <cstring>

#include "platform/text.h"

namespace korveld {
namespace {

constexpr size_t kMaxTagLength = 25;

// The views point into `text`, which must outlive them.
std::vector<std::string_view> ParagraphsOf(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    while (!text.empty()) {
        const size_t end = std::min(text.find(kParagraphBreak), text.size());
        if (end > 0) paragraphs.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + kParagraphBreak.size(), text.size()));
    }
    return paragraphs;
}

// The tag must be a whole word in the same case: "BIRTH: 1850" carries "BIRTH:", but "BIRTH:1850"
// does not. An empty tag would begin every paragraph, so it matches none.
bool Carries(std::string_view paragraph, std::string_view tag) {
    if (tag.empty() || !paragraph.starts_with(tag)) return false;
    const std::string_view rest = paragraph.substr(tag.size());
    return rest.empty() || rest.front() == ' ' || rest.front() == '\r';
}

void AddParagraph(std::string& text, std::string_view paragraph) {
    text.append(paragraph).append(kParagraphBreak);
}

std::string WithoutLastBreak(std::string text) {
    if (text.ends_with(kParagraphBreak)) text.resize(text.size() - kParagraphBreak.size());
    return text;
}

bool IsListed(std::string_view word, const NoteTagNode* tags) {
    for (const NoteTagNode* node = tags; node; node = node->next) {
        if (node->tag && platform::EqualsIgnoringCase(word, node->tag)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> TagsOf(const std::vector<NoteLine>& lines) {
    std::vector<std::string> tags;
    for (const NoteLine& line : lines) {
        const std::string word = line.text.substr(0, line.text.find(' '));
        if (line.startsParagraph && word.size() <= kMaxTagLength && word.ends_with(':')) {
            tags.push_back(word);
        }
    }
    return tags;
}

std::string TaggedParagraphs(std::string_view notes, std::string_view tag, bool withTag) {
    std::string text;
    for (std::string_view paragraph : ParagraphsOf(notes)) {
        if (!Carries(paragraph, tag)) continue;
        if (!withTag) {
            paragraph.remove_prefix(tag.size());
            if (paragraph.starts_with(' ')) paragraph.remove_prefix(1);
        }
        AddParagraph(text, paragraph);
    }
    return WithoutLastBreak(std::move(text));
}

// With the tag "A:", the paragraphs "A: x", "y", "A: z" and the replacement "p" give "A: p", "y".
// An empty replacement removes the tagged paragraphs.
std::string ReplaceTaggedParagraphs(std::string_view notes, std::string_view tag,
                                    std::string_view replacement) {
    const std::vector<std::string_view> fresh = ParagraphsOf(replacement);
    auto next = fresh.begin();
    std::string text;
    const auto addFresh = [&] { AddParagraph(text.append(tag).append(" "), *next++); };

    for (const std::string_view paragraph : ParagraphsOf(notes)) {
        if (!Carries(paragraph, tag)) {
            AddParagraph(text, paragraph);
        } else if (next != fresh.end()) {
            addFresh();
        }
    }
    while (next != fresh.end()) addFresh();
    return WithoutLastBreak(std::move(text));
}

// Unlike Carries, this ignores case. Text that starts with white space has no first word and is
// returned as it stands. Null means that listed paragraphs reach to the end.
const char* SkipTaggedParagraphs(const char* notes, const NoteTagNode* tags) {
    for (const char* at = notes;;) {
        const std::string_view word(at, std::strcspn(at, " \r\n\t\f"));
        if (word.empty() || !IsListed(word, tags)) return at;
        const char* end = std::strstr(at, kParagraphBreak.data());
        if (!end) return nullptr;
        at = end + kParagraphBreak.size();
        if (*at == '\0') return nullptr;
    }
}

}  // namespace korveld
