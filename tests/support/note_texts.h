// Pieces of notes as users type them, for tests that wrap and read back notes.
#pragma once

#include <string>

namespace test {

// Words of a text that a cut can meet: `length` characters, ending in a blank.
inline std::string Filler(size_t length) {
    std::string text(length % 5, 'e');
    while (text.size() < length) text += "land ";
    return text;
}

// A web address of `length` characters, longer than a stored line when asked to be.
inline std::string WebAddress(size_t length) {
    std::string address = "https://archive.example.org/parish/";
    while (address.size() < length) address += "register-1843/";
    return address.substr(0, length);
}

}  // namespace test
