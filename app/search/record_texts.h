#pragma once

#include <QString>
#include <cstdint>

#include "app/model/options.h"
#include "app/model/text_fit.h"
#include "app/widgets/line_list.h"
#include "platform/qt/screen_text_measurer.h"

namespace marrowfen {

inline constexpr LineList::Column kNumberColumn{.characters = 9, .alignment = Qt::AlignRight};
inline constexpr LineList::Column kNameColumn{.characters = 42, .stretches = true};
inline constexpr LineList::Column kDateColumn{.characters = 22, .alignment = Qt::AlignRight};

// What lists show of a record. Each text is empty for a record that is not there.
class RecordTexts {
public:
    RecordTexts(const AppOptions& options, const QFont& font);

    // "Mary Ann SMITH-17", shortened to fit the column.
    QString Name(int32_t rin, const LineList::Column& column = kNameColumn) const;
    QString NameOrUnknown(int32_t rin) const;
    // "SMITH, Mary Ann".
    QString SurnameFirst(int32_t rin) const;
    QString Mrin(int32_t mrin) const;
    static QString MarriageDate(int32_t mrin);

private:
    TextFit FitOf(const LineList::Column& column) const;

    const AppOptions& options_;
    platform::ScreenTextMeasurer measurer_;
    int characterWidth_;
};

}  // namespace marrowfen
