/*
 * Measures a text against a limit on characters and, when there is a measurer, on width, and
 * builds the shorter spellings a word can take. The constructor spells and measures each form
 * once, so CostOf and SetForm only look up results, and a caller can weigh a longer form against
 * the room left by Remainder.
 */
#include "app/model/abbreviation.h"

#include <algorithm>

#include "platform/text.h"

namespace marrowfen {

std::string NameInitials(std::string_view text) {
    // A hyphen is not among these, so "Stoke-on-Trent" gives "S", while "Ohio (USA)" gives "OU".
    constexpr std::string_view kBetweenWords = " ()[]{}<>/'\"";
    std::string initials;
    bool inWord = false;
    for (const char c : text) {
        const bool isLetter = kBetweenWords.find(c) == kBetweenWords.npos;
        if (isLetter && !inWord) initials += platform::AsciiUpper(c);
        inWord = isLetter;
    }
    return initials;
}

std::string CutToFit(std::string_view text, const TextFit& fit) {
    // Remainder can leave a negative count, which as a size_t would be huge and keep the whole
    // text.
    text = text.substr(0, static_cast<size_t>(std::max(fit.maxChars, 0)));
    while (text.size() > 1 && !ExtentOf(text, fit).Fits(fit)) text.remove_suffix(1);
    return std::string(text);
}

Extent ExtentOf(std::string_view text, const TextFit& fit) {
    return {static_cast<int>(text.size()), fit.WidthOf(text)};
}

TextFit Remainder(TextFit fit, const Extent& taken) {
    fit.maxChars -= taken.chars;
    fit.maxWidth -= taken.width;
    return fit;
}

AbbrevWord::AbbrevWord(std::string_view text, const TextFit& fit, std::string_view before,
                       std::string_view after) {
    const auto spell = [&](std::string_view word) {
        const std::string spelled = std::string(before).append(word).append(after);
        return Spelling{spelled, ExtentOf(spelled, fit)};
    };
    std::string initials = NameInitials(text);
    // A text of separators alone, such as "()", has no initials, and its first character stands
    // in.
    if (initials.empty()) initials = text.front();
    const std::string_view letters = fit.measurer ? std::string_view(initials) : text;
    forms_[kFirstLetter] = spell(letters.substr(0, 1));
    // For a single word this equals the first-letter form, so Offers(kInitials) is false.
    forms_[kInitials] = initials.size() > 1 ? spell(initials) : forms_[kFirstLetter];
    forms_[kFull] = spell(text);
}

Extent AbbrevWord::CostOf(Form form) const {
    const Extent& present = forms_[form_].extent;
    const Extent& wanted = forms_[form].extent;
    return {wanted.chars - present.chars, wanted.width - present.width};
}

}  // namespace marrowfen
