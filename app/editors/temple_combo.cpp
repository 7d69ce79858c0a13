#include "app/editors/temple_combo.h"

#include <QLineEdit>

#include "app/widgets/stored_inputs.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/strings/editors.h"
#include "res/strings/temples.h"

namespace marrowfen {
namespace {

constexpr int kMaxCodeLength = 5;

// Only a row of the list, or what is left of one while it is being erased, is longer than a code.
class CodeValidator : public StoredTextValidator {
public:
    explicit CodeValidator(QComboBox* combo) : StoredTextValidator(combo), combo_(combo) {}

    State validate(QString& input, int& position) const override {
        const bool fits =
            input.size() <= kMaxCodeLength || combo_->findText(input, Qt::MatchStartsWith) >= 0;
        return fits ? StoredTextValidator::validate(input, position) : Invalid;
    }

private:
    const QComboBox* combo_;
};

}  // namespace

TempleCombo::TempleCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Completion would turn a short code of the user's own into a listed one.
    setCompleter(nullptr);
    setValidator(new CodeValidator(this));
    // A code from the list is stored as it stands in the row: a short one with the blank after it.
    for (const auto& [code, place] : text::kTemples) {
        addItem(QString("%1 - %2").arg(code, place), QString(code).leftJustified(kMaxCodeLength));
    }
    setCurrentIndex(-1);
}

void TempleCombo::OfferNone() {
    insertItem(0, text::kNoTemple, QString());
}

int TempleCombo::RowOf(const QString& code) const {
    for (int row = 0; row < count(); ++row) {
        if (itemData(row).toString().trimmed() == code.trimmed()) return row;
    }
    return -1;
}

void TempleCombo::Show(const std::string& code) {
    const QString shown = platform::FromStored(code);
    if (!shown.isEmpty() && RowOf(shown) < 0) {
        int row = 0;
        while (row < count() && itemData(row).toString() < shown) ++row;
        insertItem(row, shown, shown);
    }
    setCurrentIndex(shown.isEmpty() ? -1 : RowOf(shown));
    // The row may have been current already, under text that was typed over it.
    setEditText(itemText(currentIndex()));
    lineEdit()->setCursorPosition(0);
}

std::string TempleCombo::Code() const {
    const int row = findText(currentText());
    if (row >= 0) return platform::ToStored(itemData(row).toString());
    return platform::StoredUpper(platform::ToStored(currentText().left(kMaxCodeLength).trimmed()));
}

}  // namespace marrowfen
