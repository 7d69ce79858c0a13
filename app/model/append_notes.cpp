#include "app/model/append_notes.h"

#include <string>

#include "corestore/korveld/notes.h"
#include "corestore/shared/notes_stream.h"

namespace marrowfen {

bool AppendParagraphs(int32_t rin, std::string_view text) {
    if (text.empty()) return true;
    // The store would let the text run on from notes of only a few characters.
    const std::string paragraphs = std::string(korveld::kParagraphBreak).append(text);
    return DLLSAVENOTES(rin, paragraphs.c_str(), /*append=*/1, /*headGiven=*/0) >= 0;
}

}  // namespace marrowfen
