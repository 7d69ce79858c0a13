// Stored text is single bytes in Windows-1252. Messages and paths are UTF-8.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Every byte has a character, so stored text survives the round trip.
char32_t CharacterOf(char stored);
std::optional<char> StoredByteOf(char32_t character);
std::string StoredToUtf8(std::string_view stored);
// For a file name that is quoted in stored text: "?" stands for a character that has no byte.
std::string Utf8ToStored(std::string_view text);
// In capitals, accented letters too.
std::string StoredUpper(std::string_view stored);

// These turn the letters a-z only.
constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string AsciiUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view first, std::string_view second);

// Without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

// printf into a string.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...);

// The text of a fixed field, which need not end in a NUL when it is full.
template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
    return {field, std::find(field, field + N, '\0')};
}

// A control character: no field of a record holds one, and no text for people does. They are
// those of ASCII but the tab, and the five bytes that Windows-1252 leaves unassigned, whose
// characters are Unicode's controls U+0081, U+008D, U+008F, U+0090 and U+009D.
constexpr bool IsControlCharacter(char c) {
    constexpr unsigned char kDelete = 127;
    switch (static_cast<unsigned char>(c)) {
        case 0x81:
        case 0x8D:
        case 0x8F:
        case 0x90:
        case 0x9D:
        case kDelete:
            return true;
        default:
            return static_cast<unsigned char>(c) < ' ' && c != '\t';
    }
}

enum class LineBreaks { AsBlanks, Kept };

// Turns each control character of stored text into a blank; CR and LF too, unless they are kept.
// True when there was one.
bool BlankControls(std::span<char> stored, LineBreaks lineBreaks = LineBreaks::AsBlanks);
// The same in UTF-8, where a control character of U+0080 to U+009F becomes one blank.
void BlankControlsInUtf8(std::string& text);

// Fills a fixed field with as much of the text as fits before a NUL, and pads it with NULs.
template <size_t N>
void SetField(char (&field)[N], std::string_view text) {
    std::fill(field + text.copy(field, N - 1), field + N, '\0');
}

}  // namespace platform
