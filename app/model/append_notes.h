#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace marrowfen {

// Adds the text to an individual's notes, as paragraphs of its own. False when the store refused,
// and has told the user.
[[nodiscard]] bool AppendParagraphs(int32_t rin, std::string_view text);

// The same, but of a text that may not fit, as much as the notes file has room for. Returns how
// many of its characters were added; nothing when the store refused, and has told the user.
[[nodiscard]] std::optional<size_t> AppendParagraphsThatFit(int32_t rin, std::string_view text);

}  // namespace marrowfen
