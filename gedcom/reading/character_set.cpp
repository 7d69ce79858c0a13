#include "gedcom/reading/character_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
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

// The shortest form of each length, and the first that is none: a longer form, a surrogate or a
// value past Unicode is not UTF-8, so that no byte sequence can pass for an "@" or a line end.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kSurrogatesFirst = 0xD800;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kUnicodeEnd = 0x110000;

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
    const bool surrogate = character >= kSurrogatesFirst && character < kSurrogatesEnd;
    if (character < kLeastOfLength[length] || surrogate || character >= kUnicodeEnd) return 0;
    return length;
}

// Calls `take` with each character: a byte that begins no sequence is taken as Windows-1252, as
// from a file that says UTF-8 but is not.
template <typename Take>
void ForEachUtf8Character(std::string_view text, Take take) {
    for (size_t at = 0; at < text.size();) {
        char32_t character = static_cast<unsigned char>(text[at]);
        size_t length = character < 0x80 ? 1 : SequenceLength(text, at, character);
        if (!length) {
            character = platform::CharacterOf(text[at]);
            length = 1;
        }
        take(character);
        at += length;
    }
}

// Whether every byte above ASCII is part of a UTF-8 sequence; a sequence that the end of the text
// cuts off counts when `mayBeCut`.
bool IsUtf8(std::string_view text, bool mayBeCut) {
    for (size_t at = 0; at < text.size();) {
        char32_t character = 0;
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const size_t length = SequenceLength(text, at, character);
        if (length) {
            at += length;
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t wanted = std::countl_one(lead);
        const std::string_view rest = text.substr(at + 1);
        const bool cut = wanted >= 2 && wanted <= 4 && at + wanted > text.size() &&
                         std::ranges::all_of(rest, [](char c) { return (c & 0xC0) == 0x80; });
        return mayBeCut && cut;
    }
    return true;
}

void AppendUtf8(std::string& text, char32_t character) {
    const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (character < 0x80) return append(character);
    if (character < 0x800) {
        append(0xC0 | character >> 6);
    } else if (character < 0x10000) {
        append(0xE0 | character >> 12);
        append(0x80 | (character >> 6 & 0x3F));
    } else {
        append(0xF0 | character >> 18);
        append(0x80 | (character >> 12 & 0x3F));
        append(0x80 | (character >> 6 & 0x3F));
    }
    append(0x80 | (character & 0x3F));
}

bool Utf8ToStored(std::string_view text, std::string& stored) {
    StoredText out(stored);
    ForEachUtf8Character(text, [&](char32_t character) {
        IsMark(character) ? out.AddMark(character) : out.AddLetter(character);
    });
    return out.Finish();
}

char32_t AnselCharacter(char byte) {
    const char32_t value = static_cast<unsigned char>(byte);
    return value < kAnselFirst ? (value < 0x80 ? value : 0) : kAnsel[value - kAnselFirst];
}

bool IsAnselMark(char byte) {
    return static_cast<unsigned char>(byte) >= kAnselMarksFirst && AnselCharacter(byte);
}

// Calls `take` with each character in Unicode's order, each letter before its marks. A byte that
// stands for nothing is the replacement character.
template <typename Take>
void ForEachAnselCharacter(std::string_view text, Take take) {
    std::u32string marks;
    for (const char byte : text) {
        if (IsAnselMark(byte)) {
            marks += AnselCharacter(byte);
            continue;
        }
        const char32_t character = AnselCharacter(byte);
        take(character ? character : U'\uFFFD');
        for (const char32_t mark : marks) take(mark);
        marks.clear();
    }
    for (const char32_t mark : marks) take(mark);
}

bool AnselToStored(std::string_view text, std::string& stored) {
    StoredText out(stored);
    ForEachAnselCharacter(text, [&](char32_t character) {
        IsMark(character) ? out.AddMark(character) : out.AddLetter(character);
    });
    return out.Finish();
}

}  // namespace

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool ToStored(CharacterSet set, std::string_view text, std::string& stored) {
    if (set == CharacterSet::Bytes || IsAscii(text)) {
        stored.assign(text);
        return true;
    }
    return set == CharacterSet::Utf8 ? Utf8ToStored(text, stored) : AnselToStored(text, stored);
}

std::string ToListed(CharacterSet set, std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string listed;
    const auto append = [&](char32_t character) { AppendUtf8(listed, character); };
    switch (set) {
        case CharacterSet::Bytes:
            for (const char byte : text) append(platform::CharacterOf(byte));
            break;
        case CharacterSet::Utf8:
            ForEachUtf8Character(text, append);
            break;
        case CharacterSet::Ansel:
            ForEachAnselCharacter(text, append);
            break;
    }
    return listed;
}

void CharacterSetChoice::Take(Evidence evidence, std::string_view named) {
    waiting_ = false;
    named = platform::Trim(named);
    const auto isNamed = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(names, [&](std::string_view name) {
            return platform::EqualsIgnoringCase(named, name);
        });
    };
    if (evidence == Evidence::ByteOrderMark) {
        set_ = CharacterSet::Utf8;
        sentence_ = "UTF-8, as the byte-order mark says.";
    } else if (evidence == Evidence::Version7) {
        set_ = CharacterSet::Utf8;
        sentence_ = "UTF-8, as in every GEDCOM 7 file.";
    } else if (evidence == Evidence::OwnExport) {
        set_ = CharacterSet::Bytes;
        sentence_ = "Windows-1252, in which this program writes GEDCOM.";
    } else if (isNamed({"UTF-8", "UTF8", "UNICODE"})) {
        set_ = CharacterSet::Utf8;
        sentence_ = "UTF-8, as the header says.";
    } else if (isNamed({"ANSEL"})) {
        set_ = CharacterSet::Ansel;
        sentence_ = "ANSEL, as the header says.";
    } else {
        set_ = CharacterSet::Bytes;
        sentence_ = isNamed({"WINDOWS-1252", "CP1252", "ANSI"})
                        ? "Windows-1252, as the header says."
                        : "Windows-1252, in place of the header's \"" + std::string(named) + "\".";
    }
}

void CharacterSetChoice::WaitForText() {
    set_ = CharacterSet::Bytes;
    waiting_ = true;
    sentence_ = "none named; the first line that is not plain ASCII decides.";
}

void CharacterSetChoice::See(std::string_view line, std::string_view nextLine,
                             std::string_view buffered, int64_t number) {
    if (!waiting_ || IsAscii(line)) return;
    waiting_ = false;
    const std::string where =
        "line " + std::to_string(number) + ", the first that is not plain ASCII, ";
    const bool lineIsUtf8 = IsUtf8(line, /*mayBeCut=*/false);
    if (!lineIsUtf8) {
        sentence_ = "Windows-1252, as " + where + "is not UTF-8.";
    } else if (IsUtf8(nextLine, /*mayBeCut=*/false) && IsUtf8(buffered, /*mayBeCut=*/true)) {
        set_ = CharacterSet::Utf8;
        sentence_ = "UTF-8, which " + where + "is written in.";
    } else {
        // That line is sound: the user is sent past it, to the text that is not.
        sentence_ = "Windows-1252: " + where + "is UTF-8, but the text after it is not.";
    }
    if (tell_) tell_(sentence_);
}

}  // namespace trelox
