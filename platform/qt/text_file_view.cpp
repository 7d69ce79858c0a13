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
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/qt/qt_text.h"

namespace platform {
namespace {

constexpr int64_t kBlockLines = 64;
constexpr size_t kCachedBlocks = 4;
constexpr size_t kScanBytes = size_t{1} << 20;
constexpr int kMargin = 4;
constexpr int kDragScrollMs = 50;

// Our text files hold stored text, apart from lines that quote a path, which are UTF-8.
QString Decode(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const QByteArrayView bytes(line.data(), std::ssize(line));
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : FromStored(line);
}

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

struct Motion {
    QKeySequence::StandardKey key;
    Step step;
    bool extends;
};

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

bool TextFileLines::Open(const std::string& path) {
    File file = File::Open(path, File::Mode::Read);
    if (!file.IsOpen()) return false;
    std::vector<uint64_t> starts = {0};
    std::string chunk(kScanBytes, '\0');
    uint64_t offset = 0;
    uint64_t lineStart = 0;
    int64_t ends = 0;
    int64_t longest = 0;
    for (;;) {
        const std::optional<size_t> read = file.ReadAt(offset, chunk.data(), chunk.size());
        if (!read) return false;
        if (*read == 0) break;
        const char* const data = chunk.data();
        for (const char* at = data; const void* found = std::memchr(at, '\n', data + *read - at);) {
            const uint64_t end = offset + (static_cast<const char*>(found) - data);
            longest = std::max<int64_t>(longest, end - lineStart);
            lineStart = end + 1;
            if (++ends % kBlockLines == 0) starts.push_back(lineStart);
            at = static_cast<const char*>(found) + 1;
        }
        offset += *read;
    }
    file_ = std::move(file);
    size_ = offset;
    count_ = ends + 1;
    longest_ = std::max<int64_t>(longest, offset - lineStart);
    blockStarts_ = std::move(starts);
    cache_.clear();
    return true;
}

QString TextFileLines::Line(int64_t number) const {
    if (number < 0 || number >= count_) return {};
    const Block& block = BlockOf(number);
    const size_t index = number - block.first;
    return index < block.lines.size() ? block.lines[index] : QString();
}

const TextFileLines::Block& TextFileLines::BlockOf(int64_t number) const {
    const int64_t first = number - number % kBlockLines;
    const auto cached = std::ranges::find(cache_, first, &Block::first);
    if (cached != cache_.end()) {
        std::rotate(cache_.begin(), cached, cached + 1);
        return cache_.front();
    }

    const size_t index = first / kBlockLines;
    const uint64_t begin = blockStarts_[index];
    const uint64_t end = index + 1 < blockStarts_.size() ? blockStarts_[index + 1] : size_;
    std::string bytes(end - begin, '\0');
    bytes.resize(file_.ReadAt(begin, bytes.data(), bytes.size()).value_or(0));

    // A file that has changed since it was scanned gives what it now holds there.
    Block block{first, {}};
    const std::string_view text = bytes;
    for (size_t at = 0; at <= text.size() && std::ssize(block.lines) < kBlockLines;) {
        const size_t lineEnd = std::min(text.find('\n', at), text.size());
        block.lines.push_back(Decode(text.substr(at, lineEnd - at)));
        at = lineEnd + 1;
    }
    if (cache_.size() == kCachedBlocks) cache_.pop_back();
    cache_.insert(cache_.begin(), std::move(block));
    return cache_.front();
}

TextFileView::TextFileView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
}

bool TextFileView::Open(const std::string& path) {
    if (!lines_.Open(path)) return false;
    anchor_ = cursor_ = {};
    widestPixels_ = lines_.Longest() * ColumnWidth();
    UpdateScrollBars();
    viewport()->update();
    return true;
}

QString TextFileView::SelectedText() const {
    return TextBetween(std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

QString TextFileView::AllText() const {
    const int64_t last = lines_.Count() - 1;
    return TextBetween({}, {last, static_cast<int>(lines_.Line(last).size())});
}

QString TextFileView::TextBetween(TextPlace from, TextPlace to) const {
    if (from.line == to.line)
        return lines_.Line(from.line).mid(from.column, to.column - from.column);
    QString text = lines_.Line(from.line).mid(from.column);
    for (int64_t line = from.line + 1; line < to.line; ++line) text += '\n' + lines_.Line(line);
    return text + '\n' + lines_.Line(to.line).left(to.column);
}

void TextFileView::SelectAll() {
    anchor_ = {};
    MoveCursor({lines_.Count() - 1, std::numeric_limits<int>::max()}, true);
}

void TextFileView::CopySelection() const {
    if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

bool TextFileView::Find(const QString& text) {
    if (text.isEmpty()) return false;
    const TextPlace start = std::max(anchor_, cursor_);
    const int64_t count = lines_.Count();
    // The line of the start is searched last again, for what stands before the start.
    for (int64_t step = 0; step <= count; ++step) {
        const int64_t number = (start.line + step) % count;
        const int found =
            lines_.Line(number).indexOf(text, step == 0 ? start.column : 0, Qt::CaseInsensitive);
        if (found >= 0 && (step < count || found < start.column)) {
            MoveCursor({number, found}, false);
            MoveCursor({number, found + static_cast<int>(text.size())}, true);
            return true;
        }
    }
    return false;
}

int TextFileView::LineHeight() const {
    QTextLayout layout(QStringLiteral("M"));
    LayOut(layout);
    return std::max(static_cast<int>(std::ceil(layout.lineAt(0).height())), 1);
}

int TextFileView::ColumnWidth() const {
    return std::max(fontMetrics().horizontalAdvance(QLatin1Char('M')), 1);
}

// Those that are wholly in view.
int TextFileView::RowsInView() const {
    return std::max((viewport()->height() - kMargin) / LineHeight(), 1);
}

void TextFileView::UpdateScrollBars() {
    const int rows = RowsInView();
    constexpr int64_t kMostRows = std::numeric_limits<int>::max();
    verticalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<int64_t>(lines_.Count() - rows, 0, kMostRows)));
    verticalScrollBar()->setPageStep(rows);

    const int64_t width = widestPixels_ + 2 * kMargin;
    horizontalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<int64_t>(width - viewport()->width(), 0, kMostRows)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(ColumnWidth());
}

void TextFileView::LayOut(QTextLayout& layout) const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setFont(font());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

void TextFileView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = LineHeight();
    const int left = kMargin - horizontalScrollBar()->value();
    const int64_t top = verticalScrollBar()->value();
    const TextPlace from = std::min(anchor_, cursor_);
    const TextPlace to = std::max(anchor_, cursor_);
    QTextLayout::FormatRange selected;
    selected.format.setBackground(palette().brush(QPalette::Highlight));
    selected.format.setForeground(palette().brush(QPalette::HighlightedText));
    int64_t widest = widestPixels_;

    painter.setPen(palette().color(QPalette::Text));
    for (int row = 0; row <= RowsInView() && top + row < lines_.Count(); ++row) {
        const int64_t number = top + row;
        QTextLayout layout(lines_.Line(number));
        LayOut(layout);
        const int length = layout.text().size();
        widest = std::max<int64_t>(widest, std::ceil(layout.lineAt(0).naturalTextWidth()));

        QList<QTextLayout::FormatRange> selections;
        if (HasSelection() && from.line <= number && number <= to.line) {
            // A selection that goes on past the line's end takes in the line end too.
            selected.start = number == from.line ? from.column : 0;
            selected.length = (number == to.line ? to.column : length + 1) - selected.start;
            selections.append(selected);
        }
        const QPointF origin(left, kMargin + row * height);
        layout.draw(&painter, origin, selections);
        if (number == cursor_.line && cursorShown_ && hasFocus()) {
            layout.drawCursor(&painter, origin, cursor_.column);
        }
    }
    // Tabs and wide characters can make a line wider than it seemed.
    if (widest > widestPixels_) {
        widestPixels_ = widest;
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
        event->ignore();
        return;
    }
    event->accept();
}

bool TextFileView::Move(QKeyEvent& event) {
    const auto motion = std::ranges::find_if(
        kMotions, [&](const Motion& motion) { return event.matches(motion.key); });
    if (motion == kMotions.end()) return false;

    const int64_t last = lines_.Count() - 1;
    const QString line = lines_.Line(cursor_.line);
    const int length = line.size();
    TextPlace place = cursor_;
    int wanted = wantedColumn_;
    switch (motion->step) {
        case Step::NextCharacter:
            place = place.column < length
                        ? TextPlace{place.line, place.column + 1}
                        : TextPlace{std::min(place.line + 1, last), place.line < last ? 0 : length};
            break;
        case Step::PreviousCharacter:
            place = place.column > 0 ? TextPlace{place.line, place.column - 1}
                    : place.line > 0
                        ? TextPlace{place.line - 1,
                                    static_cast<int>(lines_.Line(place.line - 1).size())}
                        : place;
            break;
        case Step::NextWord:
            if (place.column >= length && place.line < last) {
                place = {place.line + 1, 0};
            } else {
                while (place.column < length && IsWordCharacter(line[place.column])) ++place.column;
                while (place.column < length && !IsWordCharacter(line[place.column]))
                    ++place.column;
            }
            break;
        case Step::PreviousWord: {
            // From a line's start, to the last word of the line before.
            QString words = line;
            if (place.column == 0 && place.line > 0) {
                words = lines_.Line(--place.line);
                place.column = words.size();
            }
            while (place.column > 0 && !IsWordCharacter(words[place.column - 1])) --place.column;
            while (place.column > 0 && IsWordCharacter(words[place.column - 1])) --place.column;
            break;
        }
        case Step::NextLine:
        case Step::PreviousLine:
        case Step::NextPage:
        case Step::PreviousPage: {
            const bool page = motion->step == Step::NextPage || motion->step == Step::PreviousPage;
            const bool forward = motion->step == Step::NextLine || motion->step == Step::NextPage;
            const int64_t rows = page ? RowsInView() : 1;
            place.line = std::clamp<int64_t>(place.line + (forward ? rows : -rows), 0, last);
            place.column = wantedColumn_;
            if (page) {
                QScrollBar& bar = *verticalScrollBar();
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

TextPlace TextFileView::Clamped(TextPlace place) const {
    place.line = std::clamp<int64_t>(place.line, 0, lines_.Count() - 1);
    place.column = std::clamp<int>(place.column, 0, lines_.Line(place.line).size());
    return place;
}

void TextFileView::MoveCursor(TextPlace place, bool extend) {
    cursor_ = Clamped(place);
    if (!extend) anchor_ = cursor_;
    wantedColumn_ = cursor_.column;
    ShowCursor();
    RestartBlinking();
    viewport()->update();
}

void TextFileView::ShowCursor() {
    QScrollBar& vertical = *verticalScrollBar();
    if (cursor_.line < vertical.value()) {
        vertical.setValue(static_cast<int>(cursor_.line));
    } else if (cursor_.line >= vertical.value() + RowsInView()) {
        vertical.setValue(static_cast<int>(cursor_.line - RowsInView() + 1));
    }
    QScrollBar& horizontal = *horizontalScrollBar();
    QTextLayout layout(lines_.Line(cursor_.line));
    LayOut(layout);
    const int x = static_cast<int>(layout.lineAt(0).cursorToX(cursor_.column));
    const int room = std::max(viewport()->width() - 2 * kMargin, ColumnWidth());
    if (x < horizontal.value()) {
        horizontal.setValue(x);
    } else if (x > horizontal.value() + room) {
        horizontal.setValue(x - room);
    }
}

TextPlace TextFileView::PlaceAt(QPoint point) const {
    const int64_t row = (point.y() - kMargin) / LineHeight() - (point.y() < kMargin ? 1 : 0);
    const int64_t number =
        std::clamp<int64_t>(verticalScrollBar()->value() + row, 0, lines_.Count() - 1);
    QTextLayout layout(lines_.Line(number));
    LayOut(layout);
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    return {number, layout.lineAt(0).xToCursor(x)};
}

void TextFileView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    MoveCursor(PlaceAt(event->position().toPoint()),
               event->modifiers().testFlag(Qt::ShiftModifier));
    dragging_ = true;
}

void TextFileView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragPoint_ = event->position().toPoint();
    DragTo(dragPoint_);
}

void TextFileView::DragTo(QPoint point) {
    const bool outside = point.y() < 0 || point.y() >= viewport()->height();
    if (outside && !scrolling_.isActive()) scrolling_.start(kDragScrollMs, this);
    if (!outside) scrolling_.stop();
    QScrollBar& vertical = *verticalScrollBar();
    if (point.y() < 0) vertical.setValue(vertical.value() - 1);
    if (point.y() >= viewport()->height()) vertical.setValue(vertical.value() + 1);
    MoveCursor(PlaceAt(point), true);
}

void TextFileView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    scrolling_.stop();
}

void TextFileView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const TextPlace place = PlaceAt(event->position().toPoint());
    const QString line = lines_.Line(place.line);
    TextPlace start = place;
    TextPlace end = place;
    while (start.column > 0 && IsWordCharacter(line[start.column - 1])) --start.column;
    while (end.column < line.size() && IsWordCharacter(line[end.column])) ++end.column;
    MoveCursor(start, false);
    MoveCursor(end, true);
}

void TextFileView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, &TextFileView::CopySelection);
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
    viewport()->update();
}

void TextFileView::RestartBlinking() {
    cursorShown_ = true;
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
        DragTo(dragPoint_);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

}  // namespace platform
