// The measures of the reports' fonts, so that tests of pages need no Qt.
#pragma once

#include <string_view>

#include "platform/device_context.h"

namespace test {

// As on paper for ASCII text; any other character counts as an "n".
int TextWidth(const platform::Font& font, std::string_view text);
int LineHeight(const platform::Font& font);
// From the top of the line down to the top of the highest accent over a capital, which is all but
// the whole of the font's ascent.
int AccentDrop(const platform::Font& font);

}  // namespace test
