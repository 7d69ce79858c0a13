/*
 * Converts between single-byte stored text and UTF-8 by way of Unicode code points, and cleans,
 * capitalises, compares, trims and formats text. One table serves both directions: indexed by byte
 * when reading, searched by character when writing. Blanking controls takes two passes: a quick
 * scan of eight bytes at a time that may raise a false alarm but misses nothing, then an exact
 * pass over each byte, run only after an alarm.
 */
#include "platform/text.h"

#include <array>
#include <bit>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Windows-1252 equals Unicode except in this block. Its five unassigned bytes keep their values.
constexpr char32_t kBlockStart = 0x80;
// Indexed by the byte less kBlockStart: 0x80 gives entry 0, U+20AC. An unassigned byte maps to its
// own value, as 0x81 does at entry 1, so that it too can be found on the way back.
constexpr std::array<char32_t, 32> kBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool InBlock(char32_t value) {
    return value >= kBlockStart && value < kBlockStart + kBlock.size();
}

// Three bytes are the most needed, since no character of stored text lies above U+FFFF. U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t character) {
    const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (character < 0x80) return append(character);
    if (character < 0x800) {
        append(0xC0 | character >> 6);
    } else {
        append(0xE0 | character >> 12);
        append(0x80 | (character >> 6 & 0x3F));
    }
    append(0x80 | (character & 0x3F));
}

// The division sign lies among the accented small letters but is none; 32 below it stands the
// multiplication sign. The capital of ÿ is outside Latin-1, hence its own case.
char32_t CapitalOf(char32_t character) {
    const bool isPlain = character >= U'a' && character <= U'z';
    const bool isAccented = character >= U'à' && character <= U'þ' && character != U'÷';
    if (isPlain || isAccented) return character - (U'a' - U'A');
    if (character == U'œ' || character == U'š' || character == U'ž') return character - 1;
    return character == U'ÿ' ? U'Ÿ' : character;
}

constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHighBits = kOnes * 0x80;

// Of the eight bytes, those that are 0 have their high bit set, and maybe some above them.
constexpr uint64_t ZeroBytesOf(uint64_t word) {
    // Subtracting borrows from the next byte: in 0x0100 the low byte is 0, and the 0x01 above it
    // is marked as well. The result is still nonzero only when some byte is 0.
    return (word - kOnes) & ~word & kHighBits;
}

// Whether eight bytes hold one below a blank, or a DEL.
constexpr bool HoldsAsciiControl(uint64_t word) {
    // A tab counts here too, although IsControlCharacter spares it, so true only means that a
    // closer look is needed.
    constexpr uint64_t kFirstText = ' ';
    constexpr uint64_t kDelete = 0x7F;
    return ((word - kOnes * kFirstText) & ~word & kHighBits) ||
           ZeroBytesOf(word ^ (kOnes * kDelete));
}

// Whether a text may hold a byte that `holds`, asking `mayHold` of eight bytes at a time: this runs
// over every line of an export and of a listing.
template <typename Word, typename Byte>
bool MayHold(std::string_view text, Word mayHold, Byte holds) {
    // Of 19 bytes, two words are tested whole and the last three bytes one by one. The copy lets a
    // word start at any address.
    size_t at = 0;
    for (uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        if (mayHold(word)) return true;
    }
    return std::ranges::any_of(text.substr(at), holds);
}

}  // namespace

char32_t CharacterOf(char stored) {
    // A plain char may be signed; without the cast, bytes from 0x80 up would turn into huge
    // values.
    const char32_t value = static_cast<unsigned char>(stored);
    return InBlock(value) ? kBlock[value - kBlockStart] : value;
}

std::optional<char> StoredByteOf(char32_t character) {
    // Values up to 0xFF outside the block are their own byte. The rest are searched for: U+20AC is
    // at index 0 and gives 0x80.
    if (character <= 0xFF && !InBlock(character)) return static_cast<char>(character);
    const auto found = std::ranges::find(kBlock, character);
    if (found == kBlock.end()) return std::nullopt;
    return static_cast<char>(kBlockStart + (found - kBlock.begin()));
}

std::string StoredToUtf8(std::string_view stored) {
    std::string text;
    for (const char byte : stored) AppendUtf8(text, CharacterOf(byte));
    return text;
}

std::string StoredUpper(std::string_view stored) {
    std::string upper(stored);
    // Every capital that CapitalOf makes of a stored character has a stored byte itself, so the
    // optional is never empty. A new case there must keep to this.
    for (char& byte : upper) byte = *StoredByteOf(CapitalOf(CharacterOf(byte)));
    return upper;
}

std::string Utf8ToStored(std::string_view text) {
    std::string stored;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones tell how many bits are length marks. 0xE2 has three, so the mask is
        // 0x0F and leaves 2; an ASCII byte has none and keeps its seven bits.
        char32_t character = lead & (0x7F >> std::countl_one(lead));
        for (; at < text.size() && (text[at] & 0xC0) == 0x80; ++at) {
            character = character << 6 | (text[at] & 0x3F);
        }
        stored += StoredByteOf(character).value_or('?');
    }
    return stored;
}

bool BlankControls(std::span<char> stored, LineBreaks lineBreaks) {
    const auto mayHold = [](uint64_t word) {
        // Unlike in UTF-8, controls also lie above 0x7F here, so an accented letter is enough to
        // bring on the exact pass.
        return HoldsAsciiControl(word) || (word & kHighBits);
    };
    if (!MayHold({stored.data(), stored.size()}, mayHold, IsControlCharacter)) return false;
    bool blanked = false;
    for (char& c : stored) {
        const bool isBreak = c == '\r' || c == '\n';
        // A kept line break does not count as blanked, so text whose only controls are kept breaks
        // returns false.
        if (!IsControlCharacter(c) || (isBreak && lineBreaks == LineBreaks::Kept)) continue;
        c = ' ';
        blanked = true;
    }
    return blanked;
}

void BlankControlsInUtf8(std::string& text) {
    // U+0080 to U+009F are 0xC2 followed by 0x80 to 0x9F.
    constexpr unsigned char kLead = 0xC2;
    constexpr unsigned char kLastControl = 0x9F;
    const auto mayHold = [](uint64_t word) {
        return HoldsAsciiControl(word) || ZeroBytesOf(word ^ (kOnes * kLead));
    };
    // A byte of 0x80 and above is part of a character of several bytes.
    const auto isAsciiControl = [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && IsControlCharacter(c);
    };
    const auto holds = [&](char c) {
        return isAsciiControl(c) || static_cast<unsigned char>(c) == kLead;
    };
    if (!MayHold(text, mayHold, holds)) return;
    // Rewrites in place: `kept` never passes `at`, so no unread byte is overwritten. 'a', C2, 85,
    // 'b' shrinks to "a b", while C2 A0 stays as it is.
    size_t kept = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (static_cast<unsigned char>(text[at]) == kLead && next >= 0x80 && next <= kLastControl) {
            text[kept++] = ' ';
            ++at;
        } else {
            text[kept++] = isAsciiControl(text[at]) ? ' ' : text[at];
        }
    }
    text.resize(kept);
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = AsciiUpper(c);
    return upper;
}

bool EqualsIgnoringCase(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second,
                              [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    // Nothing but blanks gives an empty view; otherwise the result points into the caller's text
    // and lives no longer than that.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first call only measures, and uses up the arguments, so they are started again for the
    // second. A negative length, on failure, leaves the text empty.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace platform
