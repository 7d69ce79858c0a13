/*
 * Formats a person's name within a limit of characters and, given a measurer, of width. The
 * surname gets its final case first, and if it fills the room it is cut and shown without given
 * names or title. Otherwise its extent is taken off the room, and WordFitter spends the remainder
 * on the given names and then the title. Both public forms follow this path and differ in order,
 * separators and suffix.
 */
#include "app/model/name.h"

#include <algorithm>
#include <vector>

#include "app/model/abbreviation.h"
#include "platform/text.h"

namespace marrowfen {
namespace {

constexpr int kMaxDisplayNameLength = 97;
constexpr int kMaxShortNameLength = 90;
// Ends a surname that is cut for want of width, so that a number after it does not make it look
// whole. An ellipsis in Windows-1252.
constexpr std::string_view kCutMark = "\x85";

struct FittedWords {
    std::string given;
    std::string title;  // With a blank before it.
};

// Serves one name: room_ shrinks with each form granted and is not refilled, so a second Fit would
// start with what the first left.
class WordFitter {
public:
    explicit WordFitter(const TextFit& room) : room_(room) {}

    // Each given name stands between `before` and `after`.
    FittedWords Fit(const CIndividual& person, std::string_view before, std::string_view after) {
        std::vector<AbbrevWord> names;
        for (const std::string& name : person.given) {
            if (!name.empty()) names.emplace_back(name, room_, before, after);
        }

        FittedWords fitted;
        const auto growToLetter = [this](AbbrevWord& name) {
            return Grow(name, AbbrevWord::kFirstLetter);
        };
        // Stops at the first name whose letter does not fit: later names keep the form they were
        // made with, none is lengthened, and the title is left out. With no given names the test
        // holds, so a title alone is still tried.
        if (std::ranges::all_of(names, growToLetter)) {
            // Earlier names lengthen first, but a refusal does not keep a later, shorter one from
            // growing.
            for (AbbrevWord& name : names) GrowToFull(name);
            if (!person.title.empty()) fitted.title = FitTitle(person.title);
        }
        for (const AbbrevWord& name : names) fitted.given += name.Text();
        return fitted;
    }

private:
    std::string FitTitle(const std::string& text) {
        AbbrevWord title(text, room_, " ");
        if (Grow(title, AbbrevWord::kFirstLetter)) GrowToFull(title);
        return title.Text();
    }

    void GrowToFull(AbbrevWord& word) {
        if (Grow(word, AbbrevWord::kInitials)) Grow(word, AbbrevWord::kFull);
    }

    bool Grow(AbbrevWord& word, AbbrevWord::Form form) {
        const Extent cost = word.CostOf(form);
        if (!cost.Fits(room_)) return false;
        room_ = Remainder(room_, cost);
        word.SetForm(form);
        return true;
    }

    TextFit room_;
};

std::string SurnameOf(const CIndividual& person, const AppOptions& options) {
    return options.CapSurname ? platform::StoredUpper(person.surname) : person.surname;
}

std::string SuffixOf(const CIndividual& person, const AppOptions& options, int suffix) {
    // With a BaseRin of 101, RIN 17 shows as -117.
    if (suffix == APPEND_RIN) return '-' + std::to_string(options.DisplayedRin(person.rin));
    if (suffix == APPEND_ID && !person.id.empty()) return '-' + person.id;
    return {};
}

TextFit AtMost(TextFit fit, int maxChars) {
    fit.maxChars = std::min(fit.maxChars, maxChars);
    return fit;
}

// Limits of characters alone are those of columns and fields, and keep their count.
std::string CutSurname(std::string_view surname, const TextFit& room) {
    if (!room.measurer || ExtentOf(surname, room).Fits(room)) return CutToFit(surname, room);
    // The mark's extent is taken off before the cut, so that surname and mark together keep to the
    // room.
    return CutToFit(surname, Remainder(room, ExtentOf(kCutMark, room))).append(kCutMark);
}

// Whether the surname leaves no room for anything else.
bool Fills(std::string_view surname, const TextFit& room) {
    const Extent extent = ExtentOf(surname, room);
    // Exactly maxChars counts as full, since not even a comma could follow.
    return extent.chars >= room.maxChars || !extent.Fits(room);
}

}  // namespace

std::string FormatIndividualName(const CIndividual& person, const AppOptions& options,
                                 const TextFit& fit) {
    return FormatIndividualName(person, options, fit, options.AppendVal);
}

std::string FormatIndividualName(const CIndividual& person, const AppOptions& options,
                                 const TextFit& fit, int suffix) {
    const std::string surname = SurnameOf(person, options);
    const std::string ending = SuffixOf(person, options, suffix);
    // The suffix is paid for first and is not cut: under the default fit, -17 leaves 97 - 3 = 94
    // characters for the rest.
    const TextFit room = Remainder(AtMost(fit, kMaxDisplayNameLength), ExtentOf(ending, fit));
    if (Fills(surname, room)) return CutSurname(surname, room) + ending;

    const FittedWords words =
        WordFitter(Remainder(room, ExtentOf(surname, fit))).Fit(person, "", " ");
    return words.given + surname + words.title + ending;
}

std::string ShortenName(const CIndividual& person, const AppOptions& options, const TextFit& fit) {
    const TextFit room = AtMost(fit, kMaxShortNameLength);
    std::string surname = SurnameOf(person, options);
    if (Fills(surname, room)) return CutSurname(surname, room);

    surname += ',';
    const FittedWords words =
        WordFitter(Remainder(room, ExtentOf(surname, fit))).Fit(person, " ", "");
    return surname + words.given + words.title;
}

}  // namespace marrowfen
