#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QTextLayout>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file.h"

namespace platform {

// The lines of a text file, read from it only when asked for: opening costs a quick scan and a
// few bytes a line, whatever the file's size. The file stays open, so that removing it changes
// nothing here. Each line is UTF-8 where it can be, else stored text.
class TextFileLines {
public:
    // False when the file cannot be read; the reason is in LastError().
    bool Open(const std::string& path);

    // A file that ends with a line end ends with an empty line.
    int64_t Count() const { return count_; }
    // The length in bytes of the longest line, which is about as many characters.
    int64_t Longest() const { return longest_; }
    // Without its line end. A line that the file no longer holds is empty.
    QString Line(int64_t number) const;

private:
    struct Block {
        int64_t first = -1;
        std::vector<QString> lines;
    };

    const Block& BlockOf(int64_t number) const;

    File file_;
    uint64_t size_ = 0;
    int64_t count_ = 0;
    int64_t longest_ = 0;
    std::vector<uint64_t> blockStarts_;  // Where every block of lines begins.
    mutable std::vector<Block> cache_;   // The blocks read last, the latest first.
};

// A place between two characters.
struct TextPlace {
    int64_t line = 0;
    int column = 0;

    auto operator<=>(const TextPlace&) const = default;
};

// Shows a text file in type of a fixed width, and lets the user move through it and select from it
// as in a read-only editor. Only the lines in view are ever read.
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
    // A line of text laid out as it is drawn.
    void LayOut(QTextLayout& layout) const;
    int LineHeight() const;
    int ColumnWidth() const;
    int RowsInView() const;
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
