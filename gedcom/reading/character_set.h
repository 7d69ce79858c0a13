// How the text of a GEDCOM file is written. Stored text is Windows-1252, a byte a character.
#pragma once

#include <string>
#include <string_view>

namespace trelox {

enum class CharacterSet {
    Bytes,  // Taken byte for byte, as Windows-1252.
    Utf8,
    Ansel,  // Each combining mark stands before its letter.
};

// The set that a header's CHAR value names. Any other name is read byte for byte.
CharacterSet CharacterSetNamed(std::string_view name);

// Puts the text into `stored`, with "?" for each character that has no byte there, a letter and
// its marks counting as one. False when there was such a character.
bool ToStored(CharacterSet set, std::string_view text, std::string& stored);

}  // namespace trelox
