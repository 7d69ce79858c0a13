// What the fitting of places and of names have in common.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/model/text_fit.h"

namespace marrowfen {

// The first letter of every word, in capitals: "KCH" for "Kings Cross Hill".
std::string NameInitials(std::string_view text);

// As much of the start of the text as fits. Lack of width alone never takes its last character.
std::string CutToFit(std::string_view text, const TextFit& fit);

// The room that a text takes.
struct Extent {
    int chars = 0;
    int width = 0;

    Extent& operator+=(const Extent& more) {
        chars += more.chars;
        width += more.width;
        return *this;
    }
    bool Fits(const TextFit& fit) const {
        return chars <= fit.maxChars && (!fit.measurer || width <= fit.maxWidth);
    }
};

Extent ExtentOf(std::string_view text, const TextFit& fit);
// The room that is left beside something.
TextFit Remainder(TextFit fit, const Extent& taken);

// A place part, given name or title, in one of its forms. It starts left out.
class AbbrevWord {
public:
    enum Form { kLeftOut, kFirstLetter, kInitials, kFull };

    // The text is not empty. Every form but the first stands between `before` and `after`.
    AbbrevWord(std::string_view text, const TextFit& fit, std::string_view before = {},
               std::string_view after = {});

    const std::string& Text() const { return forms_[form_].text; }
    // Whether the form is longer than the next shorter one, and so worth trying.
    bool Offers(Form form) const {
        return forms_[form].extent.chars > forms_[form - 1].extent.chars;
    }
    // How much more room that form takes than the present one.
    Extent CostOf(Form form) const;
    void SetForm(Form form) { form_ = form; }

private:
    struct Spelling {
        std::string text;
        Extent extent;
    };

    std::array<Spelling, kFull + 1> forms_;
    Form form_ = kLeftOut;
};

}  // namespace marrowfen
