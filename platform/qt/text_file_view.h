#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QTextLayout>
#include <compare>
#include <cstdint>
#include <string>

#include "platform/qt/text_file_lines.h"

class QPainter;

namespace platform {

// A place between two characters.
struct TextPlace {
    int64_t line = 0;
    int column = 0;

    auto operator<=>(const TextPlace&) const = default;
};

// Shows a text file in type of a fixed width, and lets the user move through it and select from it
// as in a read-only editor. Only the lines in view are ever read, and of a long line only the
// part in view is laid out: each run of kCell characters is given kCell columns, so that placing
// one never needs those before it.
class TextFileView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextFileView(QWidget* parent = nullptr);

    bool Open(const std::string& path);
    const TextFileLines& Lines() const { return lines_; }

    bool HasSelection() const { return anchor_ != cursor_; }
    QString SelectedText() const;
    QString AllText() const;
    void SelectAll();
    // Puts the selection on the clipboard, if there is one.
    void CopySelection() const;
    // Selects where the text next stands after the selection, in any case, going on from the top
    // after the end. False when it stands nowhere.
    bool Find(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Characters of a long line laid out together.
    static constexpr int kCell = 1024;

    // Text laid out as it is drawn.
    void LayOut(QTextLayout& layout) const;
    // The first column of the part of the line that holds the column: 0 for a line that is not
    // long, which is laid out whole.
    int CellOf(int64_t line, int column) const;
    // Lays out the part of the line that begins at `cell`, and returns where it stands.
    qreal LayOutCell(QTextLayout& layout, int64_t line, int cell) const;
    qreal XOf(TextPlace place) const;
    int ColumnAt(int64_t line, qreal x) const;
    // Where the run of word characters, or of others, that goes on from the column ends, and
    // where the one that goes back from it begins.
    int EndOfRun(int64_t line, int column, bool words) const;
    int StartOfRun(int64_t line, int column, bool words) const;
    // Where the line next holds the text, in any case, from `from` on; -1 when nowhere.
    int FindInLine(int64_t line, const QString& text, int from) const;
    // Returns how wide the line is.
    int64_t PaintLine(QPainter& painter, int64_t number, int row) const;
    int LineHeight() const;
    int ColumnWidth() const;
    // The width of a character of the type.
    qreal Advance() const;
    int RowsInView() const;
    // What a step of the horizontal scroll bar stands for, and how far it has gone.
    int64_t PixelsAStep() const;
    int64_t ScrolledPixels() const;
    QString TextBetween(TextPlace from, TextPlace to) const;
    TextPlace PlaceAt(QPoint point) const;
    TextPlace Clamped(TextPlace place) const;
    bool Move(QKeyEvent& event);
    void MoveCursor(TextPlace place, bool extend);
    void ShowCursor();
    void UpdateScrollBars();
    void RestartBlinking();
    void DragTo(QPoint point);

    TextFileLines lines_;
    TextPlace anchor_;
    TextPlace cursor_;
    int wantedColumn_ = 0;  // Where moving up and down keeps the cursor.
    int64_t widestPixels_ = 0;
    bool cursorShown_ = false;
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer blinking_;
    QBasicTimer scrolling_;  // While a drag is outside the view.
};

}  // namespace platform
