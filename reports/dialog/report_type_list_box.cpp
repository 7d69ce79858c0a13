/*
 * Sizes and lays out a list of picture entries so that it fits them as they are added.
 */
#include "reports/dialog/report_type_list_box.h"

#include <algorithm>

namespace marrowfen {
namespace {

constexpr int kPictureSize = 32;
constexpr int kPadding = 10;

}  // namespace

CReportTypeListBox::CReportTypeListBox(QWidget* parent) : QListWidget(parent) {
    setAccessibleName("Report type");
    setIconSize({kPictureSize, kPictureSize});
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CReportTypeListBox::AddType(const QString& label, const QString& iconName) {
    // Giving the list as parent inserts the item, so count() below includes it.
    auto* item = new QListWidgetItem(QIcon(":/icons/" + iconName + ".svg"), label, this);
    const QSize size(fontMetrics().horizontalAdvance(label) + 2 * kPadding,
                     kPictureSize + fontMetrics().height() + kPadding);
    item->setSizeHint(size);
    // The minimum width is what the last call fixed, so the column can only widen: entries needing
    // 80 and then 60 leave it at 80.
    setFixedWidth(std::max(minimumWidth(), size.width() + 2 * frameWidth()));
    setMinimumHeight(count() * size.height() + 2 * frameWidth());
}

void CReportTypeListBox::initViewItemOption(QStyleOptionViewItem* option) const {
    // The base class fills in the option first, or it could overwrite these settings.
    QListWidget::initViewItemOption(option);
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->decorationAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option->displayAlignment = Qt::AlignCenter;
    option->showDecorationSelected = true;
}

}  // namespace marrowfen
