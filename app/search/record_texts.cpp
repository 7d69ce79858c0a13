/*
 * Turns record numbers into the texts that lists show. Name texts load the individual at name
 * level and are shortened to a pixel width, reckoned from the column's character count and the
 * font given at construction.
 */
#include "app/search/record_texts.h"

#include "app/model/name.h"
#include "res/strings/common.h"

namespace marrowfen {

RecordTexts::RecordTexts(const AppOptions& options, const QFont& font)
    : options_(options), measurer_(font), characterWidth_(QFontMetrics(font).averageCharWidth()) {}

QString RecordTexts::Name(int32_t rin, const LineList::Column& column) const {
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    if (!person) return {};
    return platform::FromStored(FormatIndividualName(*person, options_, FitOf(column)));
}

// Only number 0 reads as unknown; another number without a record gives an empty text.
QString RecordTexts::NameOrUnknown(int32_t rin) const {
    return rin != 0 ? Name(rin) : text::kUnknown;
}

QString RecordTexts::SurnameFirst(int32_t rin) const {
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    if (!person) return {};
    return platform::FromStored(ShortenName(*person, options_, FitOf(kNameColumn)));
}

QString RecordTexts::Mrin(int32_t mrin) const {
    return QString::number(options_.DisplayedMrin(mrin));
}

QString RecordTexts::MarriageDate(int32_t mrin) {
    const MarriagePtr marriage = LoadMarriage(mrin);
    return marriage ? platform::FromStored(GetEventDateText(marriage->marriage)) : QString();
}

// Two characters stay free as margins: a 42-character column at 7 pixels each leaves (42 - 2) * 7
// = 280 pixels for the text.
TextFit RecordTexts::FitOf(const LineList::Column& column) const {
    constexpr int kMargins = 2;
    return FitWidth(measurer_, (column.characters - kMargins) * characterWidth_);
}

}  // namespace marrowfen
