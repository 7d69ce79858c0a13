// The fields that an editor checks when the user leaves them. Each hands back exactly the value
// that it was shown for as long as its text is the same, even a value that could not be typed.
#pragma once

#include "app/model/event.h"
#include "app/widgets/stored_inputs.h"

namespace marrowfen {

class CheckedEdit : public StoredLineEdit {
    Q_OBJECT

public:
    using StoredLineEdit::StoredLineEdit;

    bool IsEmpty() const { return text().isEmpty(); }
    // False, after telling or asking the user, when the text may not stand. A text that has
    // passed is not checked again. With verifyNew, a name that is new needs the user's consent.
    virtual bool Check(bool verifyNew) = 0;
};

// A name or a title, which is held against the names file.
class NameEdit : public CheckedEdit {
    Q_OBJECT

public:
    explicit NameEdit(QWidget* parent = nullptr);

    bool Check(bool verifyNew) override;
};

// So is each part of a place. It is rewritten as it will be stored, so that any loss can be seen.
class PlaceEdit : public CheckedEdit {
    Q_OBJECT

public:
    using CheckedEdit::CheckedEdit;

    void Show(const PlaceParts& parts);
    PlaceParts Parts() const;
    bool Check(bool verifyNew) override;

private:
    PlaceParts shown_;
};

// A date, which is rewritten in its usual form.
class DateEdit : public CheckedEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    void SetKind(DateKind kind) { kind_ = kind; }
    void Show(const DateValue& date);
    // As it was shown, or as it last passed the check.
    const DateValue& Date() const { return date_; }
    bool Check(bool verifyNew) override;

private:
    DateKind kind_ = DATEKIND_EVENT;
    DateValue date_ = kNoDate;
};

}  // namespace marrowfen
