/*
 * Decides whether a typed name, place or date may stand, and puts places and dates in their usual
 * form. AdmitName() settles a single name; AdmitTypedNames() runs it over the names of a field and
 * uses Qt's modified flag to remember that they passed. Dates compare their text with the last
 * accepted value instead.
 */
#include "app/editors/checked_edits.h"

#include <algorithm>
#include <span>

#include "app/editors/place_text.h"
#include "corestore/korveld/records.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/strings/editors.h"

namespace marrowfen {
namespace {

constexpr int kMaxDateLength = 30;

// The names file has one spelling of a name for everybody, and the one typed last holds.
bool AdmitName(const std::string& name, bool verifyNew) {
    if (name.empty()) return true;
    char spelling[MAX_NAME_LENGTH + 1] = {};
    if (DLLCHECKNAME(name.c_str(), spelling)) {
        return name == spelling || DLLSETNAME(name.c_str(), /*caseFix=*/1) != 0;
    }
    // Without verifyNew, an unknown name is let through but not added here.
    if (!verifyNew) return true;
    const std::string shown = platform::StoredToUtf8(name);
    return platform::Confirm(platform::Format(text::kAddNameQuestion, shown.c_str())) &&
           DLLSETNAME(name.c_str(), /*caseFix=*/0) != 0;
}

bool AdmitTypedNames(QLineEdit& edit, std::span<const std::string> names, bool verifyNew) {
    if (!edit.isModified()) return true;
    // This stops at the first name refused, yet names admitted before it may already be in the
    // file.
    const bool admitted = std::ranges::all_of(
        names, [verifyNew](const std::string& name) { return AdmitName(name, verifyNew); });
    // A refusal keeps the flag set, so the next check asks again.
    edit.setModified(!admitted);
    return admitted;
}

}  // namespace

NameEdit::NameEdit(QWidget* parent) : CheckedEdit(parent) {
    setMaxLength(MAX_NAME_LENGTH);
}

bool NameEdit::Check(bool verifyNew) {
    return AdmitTypedNames(*this, std::array{Stored()}, verifyNew);
}

void PlaceEdit::Show(const PlaceParts& parts) {
    shown_ = parts;
    SetStored(JoinPlace(parts));
}

PlaceParts PlaceEdit::Parts() const {
    const std::string typed = Stored();
    // An untouched field returns shown_ itself, since splitting the joined text need not give the
    // same parts back.
    return !isModified() && typed == JoinPlace(shown_) ? shown_ : SplitPlace(typed);
}

bool PlaceEdit::Check(bool verifyNew) {
    // Read before AdmitTypedNames() clears the modified flag, on which Parts() depends.
    const PlaceParts parts = Parts();
    if (!AdmitTypedNames(*this, parts, verifyNew)) return false;
    shown_ = parts;
    if (Stored() != JoinPlace(parts)) Show(parts);
    return true;
}

DateEdit::DateEdit(QWidget* parent) : CheckedEdit(parent) {
    setMaxLength(kMaxDateLength);
}

void DateEdit::Show(const DateValue& date) {
    date_ = date;
    SetStored(FormatDate(date));
}

bool DateEdit::Check(bool) {
    const std::string typed = Stored();
    if (typed == FormatDate(date_)) return true;
    const std::optional<DateValue> date = ParseDate(typed, kind_);
    if (!date) {
        platform::Warn(platform::Format(text::kInvalidDate, text().toUtf8().constData()));
        // date_ still holds the last accepted value, so Date() does not reflect the refused text.
        return false;
    }
    Show(*date);
    return true;
}

}  // namespace marrowfen
