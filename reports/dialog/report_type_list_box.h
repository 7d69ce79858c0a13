#pragma once

#include <QListWidget>

namespace marrowfen {

// A column of pictures, each above its label.
class CReportTypeListBox : public QListWidget {
    Q_OBJECT

public:
    explicit CReportTypeListBox(QWidget* parent = nullptr);

    // The list grows to show every entry whole.
    void AddType(const QString& label, const QString& iconName);

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
};

}  // namespace marrowfen
