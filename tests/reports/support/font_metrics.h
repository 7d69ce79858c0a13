// The measures of the reports' fonts, so that tests of pages need no Qt.
#pragma once

#include <string_view>

#include "platform/device_context.h"

namespace test {

// As on paper for ASCII text; any other character counts as an "n".
int TextWidth(const platform::Font& font, std::string_view text);
int LineHeight(const platform::Font& font);

}  // namespace test
