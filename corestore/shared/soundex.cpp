/*
 * Builds a four-character key from a name by mapping letters to digits and dropping zeros and
 * repeats.
 */
#include "corestore/shared/soundex.h"

#include "platform/text.h"

namespace korveld {
namespace {

constexpr size_t kKeyLength = 4;

char DigitOf(char capital) {
    //                                    ABCDEFGHIJKLMNOPQRSTUVWXYZ
    constexpr std::string_view kDigits = "01230120022455012623010202";
    return capital >= 'A' && capital <= 'Z' ? kDigits[capital - 'A'] : '0';
}

}  // namespace

std::string SoundexKey(std::string_view name) {
    std::string key;
    char previous = '0';
    for (const char c : name) {
        if (c == ' ') continue;
        const char capital = platform::AsciiUpper(c);
        const char digit = DigitOf(capital);
        if (key.empty()) {
            key += capital;
        } else if (digit != '0' && digit != previous) {
            key += digit;
        }
        // A letter with digit 0 separates repeats, but a skipped space does not. The first
        // letter's digit counts too: "Pfister" gives "P236".
        previous = digit;
    }
    // Pads or cuts: "Berg" yields "B62" and becomes "B620".
    if (!key.empty()) key.resize(kKeyLength, '0');
    return key;
}

}  // namespace korveld
