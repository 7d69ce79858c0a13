#pragma once

#include <QTreeWidget>
#include <initializer_list>
#include <vector>

namespace marrowfen {

// A list whose lines are divided into columns.
class LineList : public QTreeWidget {
    Q_OBJECT

public:
    struct Column {
        int characters;  // Its width, in average characters.
        bool stretches = false;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    explicit LineList(QWidget* parent = nullptr);

    // Also makes the list large enough for the columns and for that many lines.
    void SetShape(std::initializer_list<Column> columns, int visibleLines);
    void SetLines(const std::vector<QStringList>& lines);

    // -1 for none.
    int CurrentLine() const;
    void SetCurrentLine(int line);

    QSize sizeHint() const override { return minimumSize(); }

private:
    std::vector<Column> columns_;
};

}  // namespace marrowfen
