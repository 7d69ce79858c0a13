#include "gedcom/reading/character_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "platform/text.h"

namespace trelox {
namespace {

constexpr char kNoByte = '?';

// The letters of Windows-1252 that are a plain letter with one mark.
struct Composition {
    char32_t mark;
    std::string_view letters;
    std::u32string_view composed;
};

constexpr Composition kCompositions[] = {
    {0x0300, "AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},
    {0x0301, "AEIOUYaeiouy", U"ÁÉÍÓÚÝáéíóúý"},
    {0x0302, "AEIOUaeiou", U"ÂÊÎÔÛâêîôû"},
    {0x0303, "ANOano", U"ÃÑÕãñõ"},
    {0x0308, "AEIOUYaeiouy", U"ÄËÏÖÜŸäëïöüÿ"},
    {0x030A, "Aa", U"Åå"},
    {0x0327, "Cc", U"Çç"},
    {0x030C, "SZsz", U"ŠŽšž"},
};

// ANSEL from 0xA1 on: the spacing characters, then from 0xE0 the combining marks. 0: none.
constexpr char32_t kAnselFirst = 0xA1;
constexpr char32_t kAnselMarksFirst = 0xE0;
constexpr std::array<char32_t, 0x100 - kAnselFirst> kAnsel = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7,
    0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,  // A1-AF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B0-BF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,
    0x20AC, 0,      0,      0,      0,      0x0065, 0x006F, 0x00DF,  // C0-CF
    0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0,      0,      0,      0,  // D0-DF
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E0-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x0338, 0,      0x0313, 0,  // F0-FF
};

bool IsMark(char32_t character) {
    return (character >= 0x0300 && character < 0x0370) ||
           (character >= 0xFE20 && character < 0xFE30);
}

std::optional<char> ComposedByte(char32_t letter, char32_t mark) {
    for (const Composition& composition : kCompositions) {
        const size_t at = composition.letters.find(static_cast<char>(letter));
        if (composition.mark == mark && letter < 0x80 && at != std::string_view::npos) {
            return platform::StoredByteOf(composition.composed[at]);
        }
    }
    return std::nullopt;
}

// Gathers a letter and the marks that go with it into one stored byte.
class StoredText {
public:
    explicit StoredText(std::string& stored) : stored_(stored) { stored_.clear(); }

    void AddLetter(char32_t letter) {
        Flush();
        letter_ = letter;
    }
    void AddMark(char32_t mark) {
        if (!letter_) lone_ = true;
        ++marks_;
        mark_ = mark;
    }
    // Call it after the last character. False when a character had no byte.
    bool Finish() {
        Flush();
        return whole_;
    }

private:
    void Flush() {
        if (letter_ || lone_) {
            std::optional<char> byte;
            if (!lone_ && marks_ == 0) byte = platform::StoredByteOf(*letter_);
            if (!lone_ && marks_ == 1) byte = ComposedByte(*letter_, mark_);
            stored_ += byte.value_or(kNoByte);
            whole_ = whole_ && byte;
        }
        letter_.reset();
        lone_ = false;
        marks_ = 0;
    }

    std::string& stored_;
    std::optional<char32_t> letter_;
    bool lone_ = false;  // A mark without a letter.
    int marks_ = 0;
    char32_t mark_ = 0;
    bool whole_ = true;
};

// The length of the UTF-8 sequence that starts at `at`; 0 when none does.
size_t SequenceLength(std::string_view text, size_t at, char32_t& character) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || at + length > text.size()) return 0;
    character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        character = character << 6 | (next & 0x3F);
    }
    return length;
}

bool Utf8ToStored(std::string_view text, std::string& stored) {
    StoredText out(stored);
    for (size_t at = 0; at < text.size();) {
        char32_t character = 0;
        const size_t length = SequenceLength(text, at, character);
        // A byte that begins no sequence is taken as it stands, as from a file that says
        // UTF-8 but is not.
        if (!length) character = platform::CharacterOf(text[at]);
        at += std::max<size_t>(length, 1);
        IsMark(character) ? out.AddMark(character) : out.AddLetter(character);
    }
    return out.Finish();
}

bool AnselToStored(std::string_view text, std::string& stored) {
    StoredText out(stored);
    std::u32string marks;
    for (const char byte : text) {
        const char32_t value = static_cast<unsigned char>(byte);
        const char32_t character =
            value < kAnselFirst ? (value < 0x80 ? value : 0) : kAnsel[value - kAnselFirst];
        if (value >= kAnselMarksFirst && character) {
            marks += character;
            continue;
        }
        out.AddLetter(character ? character : U'\uFFFD');
        for (const char32_t mark : marks) out.AddMark(mark);
        marks.clear();
    }
    for (const char32_t mark : marks) out.AddMark(mark);
    return out.Finish();
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

CharacterSet CharacterSetNamed(std::string_view name) {
    name = platform::Trim(name);
    for (const std::string_view utf8 : {"UTF-8", "UTF8", "UNICODE"}) {
        if (platform::EqualsIgnoringCase(name, utf8)) return CharacterSet::Utf8;
    }
    return platform::EqualsIgnoringCase(name, "ANSEL") ? CharacterSet::Ansel : CharacterSet::Bytes;
}

bool ToStored(CharacterSet set, std::string_view text, std::string& stored) {
    if (set == CharacterSet::Bytes || IsAscii(text)) {
        stored.assign(text);
        return true;
    }
    return set == CharacterSet::Utf8 ? Utf8ToStored(text, stored) : AnselToStored(text, stored);
}

}  // namespace trelox
