#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QTextLayout>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"

class QPainter;

namespace platform {

// The lines of a text file, read from it only when asked for: opening costs a quick scan and a
// few bytes a line, whatever the file's size. A long line is never held whole: its characters
// are read from the file a part at a time. The file stays open, so that removing it changes
// nothing here. Each line is UTF-8 where it can be, else stored text.
class TextFileLines {
public:
    // Lines longer than this, in bytes, are long.
    static constexpr int64_t kLongLine = 8192;

    // False when the file cannot be read; the reason is in LastError().
    bool Open(const std::string& path);

    // A file that ends with a line end ends with an empty line.
    int64_t Count() const { return count_; }
    // The length of the longest line: of a long line in characters, as it is read through for
    // them; of the others in the columns they show, or, across the scan's pieces, in bytes.
    int64_t Longest() const;
    bool IsLong(int64_t number) const { return long_.contains(number); }
    // In characters, without the line end.
    int Length(int64_t number) const;
    // Without its line end. A line that the file no longer holds is empty.
    QString Line(int64_t number) const;
    // At most `count` characters of the line, from `from` on.
    QString Text(int64_t number, int from, int count) const;

private:
    struct Block {
        int64_t first = -1;
        std::vector<QString> lines;  // Long lines are left empty here.
    };

    // Where each run of characters of a long line begins.
    struct Mark {
        uint64_t byte = 0;
        int64_t character = 0;
    };

    struct LongLine {
        uint64_t start = 0;
        uint64_t bytes = 0;  // Without the LF.
    };

    struct LongLineText {
        uint64_t bytes = 0;  // Without the line end.
        int64_t length = 0;
        bool utf8 = false;
        std::vector<Mark> marks;  // Of UTF-8 text only.
    };

    const Block& BlockOf(int64_t number) const;
    void ReadLines(uint64_t begin, uint64_t end, bool beforeLongLine, Block& block) const;
    const LongLineText& TextOf(int64_t number) const;

    File file_;
    uint64_t size_ = 0;
    int64_t count_ = 0;
    int64_t longestShort_ = 0;           // In columns; across the pieces, in bytes.
    std::vector<uint64_t> blockStarts_;  // Where every block of lines begins.
    std::map<int64_t, LongLine> long_;   // By line number.
    mutable std::vector<Block> cache_;   // The blocks read last, the latest first.
    // Measured when a long line is first read.
    mutable std::map<int64_t, LongLineText> longText_;
};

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
