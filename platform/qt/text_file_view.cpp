/*
 * Shows the lines of a TextFileLines in a scrolling widget, where the user can move a cursor,
 * select, copy and search. Keys, mouse and search move the cursor through MoveCursor, which clamps
 * the place, keeps or moves the anchor, scrolls and asks for a repaint; the selection is what lies
 * between anchor_ and cursor_. Painting, cursor placement and hit testing share LayOutCell, so
 * they agree on where a character stands: a short line is laid out whole, a long one in cells of
 * kCell columns. Open has to succeed before places are used, since the clamps need at least one
 * line.
 */
#include "platform/qt/text_file_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// In pixels: the space above and to the left of the text, counted on the right too when the scroll
// range is set.
constexpr int kMargin = 4;
// How often DragTo is repeated while the pointer is held outside the view.
constexpr int kDragScrollMs = 50;
// How many starting columns one read of a long line covers in a search.
constexpr int kFindPiece = 65536;
// Scroll bars count in int, so line numbers and pixel widths are clamped to this before they are
// handed over.
constexpr int64_t kMostSteps = std::numeric_limits<int>::max();

// Looks at one UTF-16 unit at a time: half of a surrogate pair is neither letter nor number, so it
// counts as a gap between words.
bool IsWordCharacter(QChar character) {
    return character.isLetterOrNumber() || character == '_';
}

enum class Step {
    NextCharacter,
    PreviousCharacter,
    NextWord,
    PreviousWord,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage,
    StartOfLine,
    EndOfLine,
    StartOfFile,
    EndOfFile,
};

// With `extends` the anchor stays where it is and the selection grows or shrinks; without it the
// selection is dropped.
struct Motion {
    QKeySequence::StandardKey key;
    Step step;
    bool extends;
};

// Move takes the first entry whose key matches. Each step stands here twice, once to move and once
// to select.
constexpr std::array kMotions = {
    Motion{QKeySequence::MoveToNextChar, Step::NextCharacter, false},
    Motion{QKeySequence::MoveToPreviousChar, Step::PreviousCharacter, false},
    Motion{QKeySequence::MoveToNextWord, Step::NextWord, false},
    Motion{QKeySequence::MoveToPreviousWord, Step::PreviousWord, false},
    Motion{QKeySequence::MoveToNextLine, Step::NextLine, false},
    Motion{QKeySequence::MoveToPreviousLine, Step::PreviousLine, false},
    Motion{QKeySequence::MoveToNextPage, Step::NextPage, false},
    Motion{QKeySequence::MoveToPreviousPage, Step::PreviousPage, false},
    Motion{QKeySequence::MoveToStartOfLine, Step::StartOfLine, false},
    Motion{QKeySequence::MoveToEndOfLine, Step::EndOfLine, false},
    Motion{QKeySequence::MoveToStartOfDocument, Step::StartOfFile, false},
    Motion{QKeySequence::MoveToEndOfDocument, Step::EndOfFile, false},
    Motion{QKeySequence::SelectNextChar, Step::NextCharacter, true},
    Motion{QKeySequence::SelectPreviousChar, Step::PreviousCharacter, true},
    Motion{QKeySequence::SelectNextWord, Step::NextWord, true},
    Motion{QKeySequence::SelectPreviousWord, Step::PreviousWord, true},
    Motion{QKeySequence::SelectNextLine, Step::NextLine, true},
    Motion{QKeySequence::SelectPreviousLine, Step::PreviousLine, true},
    Motion{QKeySequence::SelectNextPage, Step::NextPage, true},
    Motion{QKeySequence::SelectPreviousPage, Step::PreviousPage, true},
    Motion{QKeySequence::SelectStartOfLine, Step::StartOfLine, true},
    Motion{QKeySequence::SelectEndOfLine, Step::EndOfLine, true},
    Motion{QKeySequence::SelectStartOfDocument, Step::StartOfFile, true},
    Motion{QKeySequence::SelectEndOfDocument, Step::EndOfFile, true},
};

}  // namespace

TextFileView::TextFileView(QWidget* parent) : QAbstractScrollArea(parent) {
    // Focus comes by click as well as by Tab; without it there are no key events and the cursor is
    // not drawn.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The value of the vertical bar is the number of the top line, so a step is one line.
    verticalScrollBar()->setSingleStep(1);
}

// On failure nothing has changed, here or in lines_, and the file opened before stays in view.
bool TextFileView::Open(const std::string& path) {
    if (!lines_.Open(path)) return false;
    anchor_ = cursor_ = {};
    // As wide as the characters make it, so that the end of the longest line ends the scroll bar.
    widestPixels_ =
        static_cast<int64_t>(std::ceil(static_cast<qreal>(lines_.Longest()) * Advance()));
    // Comes after widestPixels_ is set, as the range and the pixels a step stands for are worked
    // out from it.
    UpdateScrollBars();
    viewport()->update();
    return true;
}

// The anchor lies after the cursor when the selection was made backwards, so the two are put in
// order first.
QString TextFileView::SelectedText() const {
    return TextBetween(std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

QString TextFileView::AllText() const {
    const int64_t last = lines_.Count() - 1;
    return TextBetween({}, {last, lines_.Length(last)});
}

QString TextFileView::TextBetween(TextPlace from, TextPlace to) const {
    if (from.line == to.line) return lines_.Text(from.line, from.column, to.column - from.column);
    QString text = lines_.Text(from.line, from.column, std::numeric_limits<int>::max());
    for (int64_t line = from.line + 1; line < to.line; ++line) text += '\n' + lines_.Line(line);
    return text + '\n' + lines_.Text(to.line, 0, to.column);
}

void TextFileView::SelectAll() {
    anchor_ = {};
    // The column is past any line's end; MoveCursor clamps it to the length of the last line.
    MoveCursor({lines_.Count() - 1, std::numeric_limits<int>::max()}, true);
}

void TextFileView::CopySelection() const {
    // Without a selection the clipboard keeps what it holds.
    if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

// Searches from the later end of the selection, so that a repeated call goes on to the next match,
// and wraps around at the end of the file. A match lies within one line. When there is none,
// cursor and selection stay as they are.
bool TextFileView::Find(const QString& text) {
    if (text.isEmpty()) return false;
    const TextPlace start = std::max(anchor_, cursor_);
    const int64_t count = lines_.Count();
    // The line of the start is searched last again, for what stands before the start.
    for (int64_t step = 0; step <= count; ++step) {
        const int64_t number = (start.line + step) % count;
        const int found = FindInLine(number, text, step == 0 ? start.column : 0);
        if (found >= 0 && (step < count || found < start.column)) {
            // The first move sets the anchor at the match, the second takes the cursor to its end,
            // so the match is selected.
            MoveCursor({number, found}, false);
            MoveCursor({number, found + static_cast<int>(text.size())}, true);
            return true;
        }
    }
    return false;
}

int TextFileView::FindInLine(int64_t line, const QString& text, int from) const {
    // A long line is searched a part at a time, each part overlapping the one before by all but
    // one character of the text.
    const int length = lines_.Length(line);
    // For a text of 5 characters this is 4: the first piece holds columns 0 to 65,539, so a match
    // that starts at 65,535 is whole in it, and one at 65,536 is found in the next.
    const int overlap = static_cast<int>(text.size()) - 1;
    // The last start is where the text still just fits: column 7 for 3 characters in a line of 10.
    // A line shorter than the text is not read at all.
    for (int start = from; start <= length - overlap - 1; start += kFindPiece) {
        const int found =
            lines_.Text(line, start, kFindPiece + overlap).indexOf(text, 0, Qt::CaseInsensitive);
        if (found >= 0) return start + found;
    }
    return -1;
}

// Measured with the same layout that draws the text. At least 1, because RowsInView and PlaceAt
// divide by it.
int TextFileView::LineHeight() const {
    QTextLayout layout(QStringLiteral("M"));
    LayOut(layout);
    return std::max(static_cast<int>(std::ceil(layout.lineAt(0).height())), 1);
}

// Kept as a fraction, since it is multiplied by column numbers: 8.4 pixels rounded to 8 would be
// 400 pixels off at column 1,000.
qreal TextFileView::Advance() const {
    return QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M'));
}

// In whole pixels, for scrolling; at least 1.
int TextFileView::ColumnWidth() const {
    return std::max(fontMetrics().horizontalAdvance(QLatin1Char('M')), 1);
}

// Those that are wholly in view.
int TextFileView::RowsInView() const {
    // A height of 104 and lines of 20 give (104 - 4) / 20 = 5 rows. It is at least 1, so that the
    // page keys still move in a very low view.
    return std::max((viewport()->height() - kMargin) / LineHeight(), 1);
}

// More than one only when the widest line is wider than a scroll bar can count in pixels.
int64_t TextFileView::PixelsAStep() const {
    // A widest line of 5,000,000,000 pixels gives 2 + 1 = 3 pixels a step, which brings the range
    // back within int.
    return (widestPixels_ + 2 * kMargin) / kMostSteps + 1;
}

// The product is 64 bits wide and may be more than an int holds.
int64_t TextFileView::ScrolledPixels() const {
    return horizontalScrollBar()->value() * PixelsAStep();
}

// Has to run again when the number of lines, widestPixels_ or the size of the view changes.
void TextFileView::UpdateScrollBars() {
    const int rows = RowsInView();
    verticalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<int64_t>(lines_.Count() - rows, 0, kMostSteps)));
    verticalScrollBar()->setPageStep(rows);

    const int64_t width = widestPixels_ + 2 * kMargin;
    const int64_t step = PixelsAStep();
    horizontalScrollBar()->setRange(0, static_cast<int>(std::clamp<int64_t>(
                                           (width - viewport()->width()) / step, 0, kMostSteps)));
    horizontalScrollBar()->setPageStep(static_cast<int>(viewport()->width() / step));
    // About one column a step, but no less than 1 when a step is itself wider than a column.
    horizontalScrollBar()->setSingleStep(
        static_cast<int>(std::max<int64_t>(ColumnWidth() / step, 1)));
}

// Without wrapping or a set width the one line takes in all the text, which is why callers read
// lineAt(0) alone. The text has to be set before.
void TextFileView::LayOut(QTextLayout& layout) const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setFont(font());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// Gives the first column of the cell that holds `column`. A short line is a single cell that
// begins at 0.
int TextFileView::CellOf(int64_t line, int column) const {
    if (!lines_.IsLong(line)) return 0;
    // The end of a line that fills its last cell belongs to that cell.
    const int last = std::max(lines_.Length(line) - 1, 0);
    // In a line of 2 * kCell characters, the end is clamped to column 2 * kCell - 1 and so falls
    // in the cell that begins at kCell, not in an empty one after it.
    return std::clamp(column, 0, last) / kCell * kCell;
}

// Returns where the cell begins, in pixels from the line's start, without margin or scrolling.
// That is reckoned from the column alone, so nothing before the cell has to be read or laid out.
qreal TextFileView::LayOutCell(QTextLayout& layout, int64_t line, int cell) const {
    layout.setText(lines_.IsLong(line) ? lines_.Text(line, cell, kCell) : lines_.Line(line));
    LayOut(layout);
    return cell * Advance();
}

// Pixels from the line's start. The layout holds one cell, so the column is counted from that
// cell.
qreal TextFileView::XOf(TextPlace place) const {
    QTextLayout layout;
    const int cell = CellOf(place.line, place.column);
    return LayOutCell(layout, place.line, cell) + layout.lineAt(0).cursorToX(place.column - cell);
}

// The reverse of XOf. Dividing by Advance() only picks the cell; the layout then finds the column
// from the real widths of its characters. An x before the line or past it gives a place at that
// end.
int TextFileView::ColumnAt(int64_t line, qreal x) const {
    QTextLayout layout;
    const qreal column = std::clamp<qreal>(x / Advance(), 0, lines_.Length(line));
    const int cell = CellOf(line, static_cast<int>(column));
    const qreal origin = LayOutCell(layout, line, cell);
    return cell + layout.lineAt(0).xToCursor(x - origin);
}

// `row` counts from the top of the view. Returns how wide the line proved to be, from which
// paintEvent learns that the scroll range is too small.
int64_t TextFileView::PaintLine(QPainter& painter, int64_t number, int row) const {
    // Where column 0 falls in the viewport; negative once the line is scrolled by more than the
    // margin.
    const qreal left = kMargin - static_cast<qreal>(ScrolledPixels());
    const int top = kMargin + row * LineHeight();
    const bool isLong = lines_.IsLong(number);
    const int length = lines_.Length(number);
    const TextPlace from = std::min(anchor_, cursor_);
    const TextPlace to = std::max(anchor_, cursor_);
    QTextLayout::FormatRange selected;
    selected.format.setBackground(palette().brush(QPalette::Highlight));
    selected.format.setForeground(palette().brush(QPalette::HighlightedText));

    // The cells in view, each kept to its columns.
    const auto scrolled = static_cast<qreal>(ScrolledPixels());
    const int firstCell = CellOf(number, static_cast<int>(scrolled / Advance()));
    // One column more than the division gives, so that a column cut by the right edge still has
    // its cell drawn. For a short line both cells are 0 and the loop runs once.
    const int lastCell =
        CellOf(number, static_cast<int>((scrolled + viewport()->width()) / Advance()) + 1);
    const int lastCellOfLine = CellOf(number, length);
    // A long line ends where its last cell does.
    qreal width = isLong ? XOf({number, length}) : 0;
    for (int cell = firstCell; cell <= lastCell; cell += kCell) {
        QTextLayout layout;
        const qreal x = LayOutCell(layout, number, cell);
        const QPointF origin(left + x, top);
        const int end = cell + static_cast<int>(layout.text().size());
        if (cell == lastCellOfLine)
            width = std::max(width, x + layout.lineAt(0).naturalTextWidth());

        QList<QTextLayout::FormatRange> selections;
        if (HasSelection() && from.line <= number && number <= to.line) {
            // A selection that goes on past the line's end takes in the line end too.
            const int start = std::max(number == from.line ? from.column : 0, cell);
            // In a line of 10 columns selected from column 4 into the next line, stop is 11 and
            // the range is 7 long: six characters and the line end.
            const int stop = std::min(number == to.line ? to.column : length + 1,
                                      cell == lastCellOfLine ? end + 1 : end);
            // The layout counts from the start of the cell. A cell that the selection does not
            // reach gets a length of 0 or less and no range.
            selected.start = start - cell;
            selected.length = stop - start;
            if (selected.length > 0) selections.append(selected);
        }
        // Undoes the clipping below, which would otherwise hold for the cells and lines painted
        // after this one.
        painter.save();
        // Wide characters could run over into the next cell, which begins at its fixed place. The
        // last cell has no neighbour and is drawn in full.
        if (cell != lastCellOfLine)
            painter.setClipRect(QRectF(origin.x(), top, kCell * Advance(), LineHeight()));
        layout.draw(&painter, origin, selections);
        painter.restore();
        // CellOf gives a column to exactly one cell, so the cursor is not drawn twice where two
        // cells meet.
        const bool hasCursor = number == cursor_.line && CellOf(number, cursor_.column) == cell;
        if (hasCursor && cursorShown_ && hasFocus()) {
            layout.drawCursor(&painter, origin, cursor_.column - cell);
        }
    }
    return static_cast<int64_t>(std::ceil(width));
}

void TextFileView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int64_t top = verticalScrollBar()->value();
    // Gathered apart from widestPixels_, on which PixelsAStep depends: a change halfway would
    // shift the remaining lines sideways.
    int64_t widest = widestPixels_;

    painter.setPen(palette().color(QPalette::Text));
    // Goes one row past those wholly in view, for the line cut by the bottom edge.
    for (int row = 0; row <= RowsInView() && top + row < lines_.Count(); ++row) {
        widest = std::max(widest, PaintLine(painter, top + row, row));
    }
    // Tabs and wide characters can make a line wider than it seemed.
    if (widest > widestPixels_) {
        widestPixels_ = widest;
        // Queued, so that the scroll bars change after painting is done and not in the middle of
        // it.
        QMetaObject::invokeMethod(this, &TextFileView::UpdateScrollBars, Qt::QueuedConnection);
    }
}

void TextFileView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TextFileView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (!Move(*event)) {
        // Keys with no use here go on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

// False when the key is no motion, with nothing changed.
bool TextFileView::Move(QKeyEvent& event) {
    const auto motion = std::ranges::find_if(
        kMotions, [&](const Motion& motion) { return event.matches(motion.key); });
    if (motion == kMotions.end()) return false;

    const int64_t last = lines_.Count() - 1;
    const int length = lines_.Length(cursor_.line);
    TextPlace place = cursor_;
    // MoveCursor overwrites wantedColumn_, so it is kept here and put back after a vertical step.
    // Going down from column 40 across a line of 10, the cursor stops at 10 but is back at 40 in
    // the next line that is long enough.
    int wanted = wantedColumn_;
    switch (motion->step) {
        case Step::NextCharacter:
            place = place.column < length
                        ? TextPlace{place.line, place.column + 1}
                        : TextPlace{std::min(place.line + 1, last), place.line < last ? 0 : length};
            break;
        case Step::PreviousCharacter:
            place = place.column > 0 ? TextPlace{place.line, place.column - 1}
                    : place.line > 0 ? TextPlace{place.line - 1, lines_.Length(place.line - 1)}
                                     : place;
            break;
        case Step::NextWord:
            if (place.column >= length && place.line < last) {
                place = {place.line + 1, 0};
            } else {
                // Past the rest of the word, then past the gap: in "ab  cd" from column 0 to 2 and
                // on to 4. It stops at the line's end, and the next press goes on to the line
                // below.
                place.column =
                    EndOfRun(place.line, EndOfRun(place.line, place.column, true), false);
            }
            break;
        case Step::PreviousWord:
            // From a line's start, to the last word of the line before.
            if (place.column == 0 && place.line > 0) {
                --place.line;
                place.column = lines_.Length(place.line);
            }
            // Back over the gap, then over the word: in "ab  cd" from column 4 to 2 and on to 0.
            place.column =
                StartOfRun(place.line, StartOfRun(place.line, place.column, false), true);
            break;
        case Step::NextLine:
        case Step::PreviousLine:
        case Step::NextPage:
        case Step::PreviousPage: {
            const bool page = motion->step == Step::NextPage || motion->step == Step::PreviousPage;
            const bool forward = motion->step == Step::NextLine || motion->step == Step::NextPage;
            const int64_t rows = page ? RowsInView() : 1;
            place.line = std::clamp<int64_t>(place.line + (forward ? rows : -rows), 0, last);
            // May lie past the end of the new line; MoveCursor clamps it.
            place.column = wantedColumn_;
            if (page) {
                QScrollBar& bar = *verticalScrollBar();
                // The view moves by a page along with the cursor, which so keeps its row where the
                // range allows. ShowCursor alone would scroll just far enough to reach it.
                bar.setValue(bar.value() + static_cast<int>(forward ? rows : -rows));
            }
            break;
        }
        case Step::StartOfLine:
            place.column = 0;
            break;
        case Step::EndOfLine:
            place.column = length;
            break;
        case Step::StartOfFile:
            place = {};
            break;
        case Step::EndOfFile:
            place = {last, std::numeric_limits<int>::max()};
            break;
    }
    MoveCursor(place, motion->extends);
    const bool vertical = motion->step == Step::NextLine || motion->step == Step::PreviousLine ||
                          motion->step == Step::NextPage || motion->step == Step::PreviousPage;
    if (vertical) wantedColumn_ = wanted;
    return true;
}

// The line is clamped first, since the limit of the column depends on it. Asking for the length of
// a long line reads it through the first time.
TextPlace TextFileView::Clamped(TextPlace place) const {
    place.line = std::clamp<int64_t>(place.line, 0, lines_.Count() - 1);
    place.column = std::clamp(place.column, 0, lines_.Length(place.line));
    return place;
}

// Without `extend` the anchor follows and the selection is empty. Blinking starts afresh, so that
// the cursor is visible right after it moves.
void TextFileView::MoveCursor(TextPlace place, bool extend) {
    cursor_ = Clamped(place);
    if (!extend) anchor_ = cursor_;
    wantedColumn_ = cursor_.column;
    ShowCursor();
    RestartBlinking();
    viewport()->update();
}

// Scrolls no further than it must, and not at all when the cursor is in view.
void TextFileView::ShowCursor() {
    QScrollBar& vertical = *verticalScrollBar();
    if (cursor_.line < vertical.value()) {
        vertical.setValue(static_cast<int>(cursor_.line));
    } else if (cursor_.line >= vertical.value() + RowsInView()) {
        vertical.setValue(static_cast<int>(cursor_.line - RowsInView() + 1));
    }
    const auto x = static_cast<int64_t>(XOf(cursor_));
    const int room = std::max(viewport()->width() - 2 * kMargin, ColumnWidth());
    const int64_t scrolled = ScrolledPixels();
    const int64_t step = PixelsAStep();
    if (x < scrolled) {
        horizontalScrollBar()->setValue(static_cast<int>(x / step));
    } else if (x > scrolled + room) {
        // Rounded up, so that the cursor does not stay past the right edge: with x 1,000, room 701
        // and 3 pixels a step it gives 100 steps, or 300 pixels, where 99 would leave it 2 pixels
        // outside.
        horizontalScrollBar()->setValue(static_cast<int>((x - room + step - 1) / step));
    }
}

TextPlace TextFileView::PlaceAt(QPoint point) const {
    // Division rounds towards zero, so above the text one more is taken off: with lines of 20
    // pixels, a y of -10 gives row -1 and not 0.
    const int64_t row = (point.y() - kMargin) / LineHeight() - (point.y() < kMargin ? 1 : 0);
    const int64_t number =
        std::clamp<int64_t>(verticalScrollBar()->value() + row, 0, lines_.Count() - 1);
    // Undoes the offset that PaintLine adds to a line's start.
    const int64_t x = point.x() - kMargin + ScrolledPixels();
    return {number, ColumnAt(number, static_cast<qreal>(x))};
}

// Gives the column where a run of word characters, or of others when `words` is false, ends;
// `column` itself if the character there is of the other kind. It reads kCell characters at a
// time, so a long line is read no further than the run needs.
int TextFileView::EndOfRun(int64_t line, int column, bool words) const {
    for (const int length = lines_.Length(line); column < length;) {
        const QString part = lines_.Text(line, column, kCell);
        const auto end = std::ranges::find_if(
            part, [words](QChar character) { return IsWordCharacter(character) != words; });
        column += static_cast<int>(end - part.begin());
        // Goes on only if the whole part belonged to the run. An empty part, as from a file that
        // has since become shorter, would otherwise repeat for ever.
        if (end != part.end() || part.isEmpty()) break;
    }
    return column;
}

// The mirror of EndOfRun: it judges the characters before `column`, from the last one back.
int TextFileView::StartOfRun(int64_t line, int column, bool words) const {
    while (column > 0) {
        const int from = std::max(column - kCell, 0);
        const QString part = lines_.Text(line, from, column - from);
        const auto start = std::find_if(part.rbegin(), part.rend(), [words](QChar character) {
            return IsWordCharacter(character) != words;
        });
        column -= static_cast<int>(start - part.rbegin());
        if (start != part.rend() || part.isEmpty()) break;
    }
    return column;
}

void TextFileView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    MoveCursor(PlaceAt(event->position().toPoint()),
               event->modifiers().testFlag(Qt::ShiftModifier));
    dragging_ = true;
}

void TextFileView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // Kept for the timer, as a pointer held still sends no further events.
    dragPoint_ = event->position().toPoint();
    DragTo(dragPoint_);
}

void TextFileView::DragTo(QPoint point) {
    // Out to the side it scrolls along a line as the cursor follows it.
    const bool outside = !viewport()->rect().contains(point);
    // A running timer is left alone, since starting it at each move would put off its next tick.
    if (outside && !scrolling_.isActive()) scrolling_.start(kDragScrollMs, this);
    if (!outside) scrolling_.stop();
    // Scrolled before PlaceAt is asked, which reads the bar's value to find the line under the
    // pointer.
    QScrollBar& vertical = *verticalScrollBar();
    if (point.y() < 0) vertical.setValue(vertical.value() - 1);
    if (point.y() >= viewport()->height()) vertical.setValue(vertical.value() + 1);
    MoveCursor(PlaceAt(point), true);
}

void TextFileView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    // Otherwise the selection would go on growing after the button is let go.
    scrolling_.stop();
}

void TextFileView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Taken once, before the first move may scroll another place under the pointer. Between two
    // characters that are not of a word, both runs are empty and nothing is selected.
    const TextPlace place = PlaceAt(event->position().toPoint());
    MoveCursor({place.line, StartOfRun(place.line, place.column, true)}, false);
    MoveCursor({place.line, EndOfRun(place.line, place.column, true)}, true);
}

void TextFileView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, &TextFileView::CopySelection);
    // Shows the key beside the entry; while the menu is closed, keyPressEvent answers it.
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &TextFileView::SelectAll)
        ->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void TextFileView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlinking();
}

void TextFileView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blinking_.stop();
    // Takes the cursor off the screen, as PaintLine draws it only with focus.
    viewport()->update();
}

void TextFileView::RestartBlinking() {
    cursorShown_ = true;
    // The time of a full blink, on and off, so each half lasts half of it: 1,000 gives a tick
    // every 500 ms. At 0 or less the cursor stays shown without blinking.
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0 && hasFocus()) {
        blinking_.start(flash / 2, this);
    } else {
        blinking_.stop();
    }
}

void TextFileView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blinking_.timerId()) {
        cursorShown_ = !cursorShown_;
        viewport()->update();
    } else if (event->timerId() == scrolling_.timerId()) {
        // Repeats the last drag point, which scrolls another step and extends the selection while
        // the pointer rests outside.
        DragTo(dragPoint_);
    } else {
        // The base class may have timers of its own.
        QAbstractScrollArea::timerEvent(event);
    }
}

}  // namespace platform
