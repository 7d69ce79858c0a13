#pragma once

#include <QComboBox>
#include <string>

namespace marrowfen {

// A temple code, picked from the list of temples or typed.
class TempleCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TempleCombo(QWidget* parent = nullptr);

    // Adds the row that stands for no temple.
    void OfferNone();
    // A code that is not on the list gets a row of its own.
    void Show(const std::string& code);
    std::string Code() const;
    bool IsEmpty() const { return Code().empty(); }

private:
    // Blanks after a code do not count. -1 for none.
    int RowOf(const QString& code) const;
};

}  // namespace marrowfen
