#include "app/model/append_notes.h"

#include <algorithm>
#include <string>

#include "corestore/korveld/notes.h"
#include "corestore/shared/notes_stream.h"

namespace marrowfen {
namespace {

using korveld::kParagraphBreak;

// The store would let the text run on from notes of only a few characters.
std::string AsParagraphs(std::string_view text) {
    return std::string(kParagraphBreak).append(text);
}

bool Append(int32_t rin, const std::string& paragraphs) {
    return DLLSAVENOTES(rin, paragraphs.c_str(), /*append=*/1, /*headGiven=*/0) >= 0;
}

}  // namespace

bool AppendParagraphs(int32_t rin, std::string_view text) {
    return text.empty() || Append(rin, AsParagraphs(text));
}

std::optional<size_t> AppendParagraphsThatFit(int32_t rin, std::string_view text) {
    if (text.empty()) return 0;
    std::string paragraphs = AsParagraphs(text);
    const int32_t fits = DLLFITNOTES(rin, paragraphs.c_str(), /*append=*/1, /*headGiven=*/0);
    if (fits < 0) return std::nullopt;
    const size_t kept = static_cast<size_t>(fits) - std::min<size_t>(fits, kParagraphBreak.size());
    if (kept == 0) return 0;
    paragraphs.resize(fits);
    if (!Append(rin, paragraphs)) return std::nullopt;
    return kept;
}

}  // namespace marrowfen
