#pragma once

#include <cstdint>
#include <string_view>

namespace marrowfen {

// Adds the text to an individual's notes, as paragraphs of its own. False when the store refused,
// and has told the user.
[[nodiscard]] bool AppendParagraphs(int32_t rin, std::string_view text);

}  // namespace marrowfen
