#include <algorithm>
#include <vector>

#include "app/model/abbreviation.h"
#include "app/model/event.h"

namespace marrowfen {
namespace {

constexpr int kMaxPlaceLength = 81;

// Gives the words the longest forms that the room allows, the first letters of all before
// anything longer. A form that is refused still counts as spent, so that a later part is never
// spelled out after an earlier one had to be shortened.
void ChooseForms(std::vector<AbbrevWord>& words, const TextFit& room) {
    Extent spent;
    const auto grow = [&](AbbrevWord& word, AbbrevWord::Form form) {
        if (!word.Offers(form)) return true;
        spent += word.CostOf(form);
        if (spent.Fits(room)) word.SetForm(form);
        return spent.Fits(room);
    };
    for (AbbrevWord& word : words) {
        if (!grow(word, AbbrevWord::kFirstLetter)) return;
    }
    for (AbbrevWord& word : words) {
        if (grow(word, AbbrevWord::kInitials)) grow(word, AbbrevWord::kFull);
    }
}

}  // namespace

std::string FitDatePlace(const CEvent& event, const TextFit& fit, std::string_view separator) {
    if (event.IsPlaceEmpty()) return {};
    size_t last = event.place.size() - 1;
    while (event.place[last].empty()) --last;

    std::string skeleton;
    std::vector<AbbrevWord> words;
    for (size_t part = 0; part < last; ++part) {
        skeleton += separator;
        if (!event.place[part].empty()) words.emplace_back(event.place[part], fit);
    }
    skeleton += event.place[last];

    TextFit limits = fit;
    limits.maxChars = std::min(fit.maxChars, kMaxPlaceLength);
    // Only the skeleton may reach the character limit; what is added has to stay below it.
    TextFit room = Remainder(limits, ExtentOf(skeleton, fit));
    --room.maxChars;
    if (!Extent{}.Fits(room)) return CutToFit(skeleton, limits);
    ChooseForms(words, room);

    std::string text;
    auto word = words.begin();
    for (size_t part = 0; part < last; ++part) {
        if (!event.place[part].empty()) text += word++->Text();
        text += separator;
    }
    return text + event.place[last];
}

std::string FormatDatePlace(const CEvent& event, const TextFit& fit, int32_t number) {
    const std::string prefix = HasDate(event.date) ? FormatDate(event.date) + " - " : "- ";
    const std::string digits = number != 0 ? std::to_string(number) : "";
    const std::string suffix = number != 0 ? " -- " + digits : "";

    const TextFit room = Remainder(fit, ExtentOf(prefix + suffix, fit));
    if (room.maxChars <= 0 || (fit.measurer && room.maxWidth <= 0)) return prefix + digits;
    return prefix + FitDatePlace(event, room) + suffix;
}

}  // namespace marrowfen
