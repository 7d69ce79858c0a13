/*
 * Finds which record numbers a list can cover and checks the order of ranges that the user
 * entered, with a warning when a range is refused.
 */
#include "reports/dialog/list_ranges.h"

#include <QLineEdit>
#include <algorithm>

#include "app/model/options.h"
#include "corestore/korveld/records.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/strings/report_dialogs.h"

namespace marrowfen {

RinRange WholeRinRange() {
    return {DLLGETRIN(1, FILE_INDIV, NAV_FIRST), DLLGETRIN(INT32_MAX, FILE_INDIV, NAV_LAST)};
}

RinRange DisplayedRinLimits(const FamilySettings& settings) {
    const RinRange whole = WholeRinRange();
    return {settings.DisplayedRin(whole.start), settings.DisplayedRin(whole.end)};
}

void MakeRoomForRins(std::initializer_list<QLineEdit*> edits, const FamilySettings& settings) {
    // The highest number has the most digits: 12345 makes a field of four places grow to five,
    // while one of seven keeps its seven.
    const int digits = QString::number(DisplayedRinLimits(settings).end).size();
    for (QLineEdit* edit : edits) edit->setMaxLength(std::max(edit->maxLength(), digits));
}

bool IsInOrder(const RinRange& range) {
    if (range.start <= range.end) return true;
    platform::Warn(text::kEndRinBeforeStart);
    return false;
}

bool IsInOrder(const NameRange& range) {
    // Case is ignored for ASCII letters. From "b" to "C" would fail as raw bytes, 98 against 67,
    // but passes as "B" and "C".
    if (range.end.empty() || platform::AsciiUpper(range.start) <= platform::AsciiUpper(range.end)) {
        return true;
    }
    platform::Warn(text::kEndNameBeforeStart);
    return false;
}

}  // namespace marrowfen
