/*
 * Shows rows of text in columns whose widths are counted in characters, and sizes itself for a
 * given number of rows. SetShape() comes first: it stores the columns, from which SetLines() takes
 * the alignment of each cell. SetLines() replaces the whole content.
 */
#include "app/widgets/line_list.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace marrowfen {
namespace {

// Some styles set the lines of a tree so close that they touch.
class SpacedLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        constexpr int kLeading = 4;
        // The larger height wins: a font 16 pixels high gives a line at least 20. The 0 leaves the
        // width as the base class found it.
        return QStyledItemDelegate::sizeHint(option, index)
            .expandedTo({0, option.fontMetrics.height() + kLeading});
    }
};

}  // namespace

LineList::LineList(QWidget* parent) : QTreeWidget(parent) {
    setItemDelegate(new SpacedLines(this));
    setRootIsDecorated(false);
    // SetShape() relies on equal heights too, when it multiplies that of row 0.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // A style's own minimum could otherwise make a narrow column wider than SetShape() counted.
    header()->setMinimumSectionSize(0);
}

void LineList::SetShape(std::initializer_list<Column> columns, int visibleLines) {
    columns_ = columns;
    setColumnCount(static_cast<int>(columns_.size()));
    int width = 0;
    for (int i = 0; i < columnCount(); ++i) {
        const int columnWidth = columns_[i].characters * fontMetrics().averageCharWidth();
        header()->setSectionResizeMode(
            i, columns_[i].stretches ? QHeaderView::Stretch : QHeaderView::Fixed);
        header()->resizeSection(i, columnWidth);
        headerItem()->setTextAlignment(i, columns_[i].alignment | Qt::AlignVCenter);
        width += columnWidth;
    }

    // Only a real line tells how tall the style makes one.
    SetLines({{" "}});
    const int headings = isHeaderHidden() ? 0 : header()->sizeHint().height();
    // With a heading of 24 pixels and 10 lines of 20, this is 224, before the frame is added at
    // top and bottom.
    const int height = headings + visibleLines * sizeHintForRow(0);
    // Takes out the measuring line. Earlier content is gone as well, so lines are set after the
    // shape.
    clear();
    setMinimumSize(width + 2 * frameWidth(), height + 2 * frameWidth());
}

void LineList::SetLines(const std::vector<QStringList>& lines) {
    clear();
    for (const QStringList& line : lines) {
        auto* item = new QTreeWidgetItem(this, line);
        for (int i = 0; i < std::ssize(columns_); ++i) {
            item->setTextAlignment(i, columns_[i].alignment | Qt::AlignVCenter);
        }
    }
}

int LineList::CurrentLine() const {
    return currentIndex().row();
}

void LineList::SetCurrentLine(int line) {
    setCurrentItem(topLevelItem(line), 0,
                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace marrowfen
