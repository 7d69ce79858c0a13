/*
 * Puts together the words that a passage needs beyond its own prose: titles, generation headings,
 * references and child labels. Names are shortened to the room that the words around them leave,
 * so the result depends on the measurer's current font as well as on the width.
 */
#include "reports/books/book_wording.h"

#include "app/model/name.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "reports/books/number_words.h"
#include "res/strings/books.h"

namespace marrowfen {
namespace {

using Kind = korveld::Passage::Kind;

// The number and the page under which someone is first told.
BookDupRec FindPrintedPage(int32_t rin) {
    BookDupRec first;
    // Returned by value, so the record is copied before `first` goes out of scope.
    return *GETAHNENMODDUP(rin, &first);
}

std::string NumberBeforeName(const korveld::Passage& passage) {
    // A passage numbered 0 has no prefix, not even the point.
    if (passage.number == 0) return {};
    return std::to_string(passage.number) + (passage.isSpouse ? text::kSpouseMark : "") + ".  ";
}

}  // namespace

std::string BookWording::TextOf(const korveld::BookLine& line) const {
    const korveld::Passage& passage = line.passage;
    // An indented line has that much less room.
    const int width = params_.textWidth - line.indent;
    switch (passage.kind) {
        case Kind::Title: {
            const bool ahnentafel = params_.kind == korveld::BookKind::Ahnentafel;
            const char* lead = ahnentafel ? text::kAhnentafelChartFor : text::kDescendantsOf;
            return Naming(lead, passage.rin, "", width);
        }
        case Kind::Generation:
            // Number 2 gives "Second" before the word for a generation.
            return NumberToWords(static_cast<int>(passage.number)) + " " + text::kBookGeneration;
        case Kind::AppendixHeading:
            return text::kNotesAppendix;
        case Kind::NotesHeading:
            return Naming(NumberBeforeName(passage), passage.rin, "", width);
        case Kind::Reference:
            return Reference(passage, width);
        case Kind::Prose:
            break;
    }
    return std::string(line.text);
}

std::string BookWording::Reference(const korveld::Passage& passage, int width) const {
    const BookDupRec first = FindPrintedPage(passage.rin);
    // Builds "#12" for number 12; the page is added only for paper, since the text file asks for
    // numbers alone.
    std::string where = text::kIsPrintedAs + ("#" + std::to_string(first.number));
    if (references_ == References::ByNumberAndPage) {
        where += text::kOnPage + std::to_string(first.pages.text);
    }
    return Naming(NumberBeforeName(passage), passage.rin, where + ".", width);
}

std::string BookWording::Naming(const std::string& before, int32_t rin, const std::string& after,
                                int width) const {
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    // Without a record the surrounding words still appear, just with no name between them.
    if (!person) return before + after;
    // Both texts are measured together: if they take 1500 of 6000, the name gets 4500.
    const TextFit room = FitWidth(measurer_, width - measurer_.TextWidth(before + after));
    return before + FormatIndividualName(*person, options_, room, params_.suffixKind) + after;
}

bool IsCentered(const korveld::Passage& passage) {
    // Goes by the part, not the kind of passage.
    return passage.part == BOOKPART_HEADING;
}

ChildColumns ChildColumnsOf(int32_t rin, const korveld::ChildLabel& label) {
    // The third child gets "iii." as its ordinal.
    return {.mark = label.hasEntry ? "+" : "",
            .number = std::to_string(label.number),
            .sex = korveld::SexLetter(static_cast<char>(DLLGETSEX(rin))),
            .ordinal = RomanNumeral(label.ordinal, false) + "."};
}

}  // namespace marrowfen
