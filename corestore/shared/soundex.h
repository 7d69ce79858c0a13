#pragma once

#include <string>
#include <string_view>

namespace korveld {

// The name's first character and three digits for the sounds after it; empty for a blank name.
std::string SoundexKey(std::string_view name);

}  // namespace korveld
