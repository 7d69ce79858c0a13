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
constexpr uint64_t kMarkBytes = 16384;
constexpr int kLongestSequence = 4;
constexpr unsigned char kFourByteLead = 0xF0;
constexpr int kMargin = 4;
constexpr int kDragScrollMs = 50;
constexpr int kFindPiece = 65536;
constexpr int64_t kMostSteps = std::numeric_limits<int>::max();

// Our text files are UTF-8; a line that is not (a file of an older version, a file of another
// program) is taken as stored text.
QString Decode(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const QByteArrayView bytes(line.data(), std::ssize(line));
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : FromStored(line);
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The columns of a line as Decode shows it: a character beyond the first 65,536 takes two.
int64_t ColumnsOf(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!QByteArrayView(line.data(), std::ssize(line)).isValidUtf8()) return std::ssize(line);
    int64_t columns = 0;
    for (const char byte : line) {
        if (!IsContinuation(byte))
            columns += static_cast<unsigned char>(byte) >= kFourByteLead ? 2 : 1;
    }
    return columns;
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
    std::map<int64_t, LongLine> longLines;
    std::string chunk(kScanBytes, '\0');
    uint64_t offset = 0;
    uint64_t lineStart = 0;
    int64_t ends = 0;
    int64_t longest = 0;
    // A line has no more columns than bytes. A short one that could be the widest is counted, so
    // that accented text does not seem twice as wide as it is; one that began in an earlier piece
    // is read again.
    const auto lineEnds = [&](uint64_t end, std::string_view piece) {
        const int64_t bytes = end - lineStart;
        if (bytes > kLongLine) {
            longLines[ends] = {lineStart, end - lineStart};
            return;
        }
        if (bytes <= longest) return;
        std::string earlier;
        if (lineStart < offset) {
            earlier.resize(bytes);
            earlier.resize(file.ReadAt(lineStart, earlier.data(), bytes).value_or(0));
        }
        const std::string_view line = lineStart < offset ? std::string_view(earlier)
                                                         : piece.substr(lineStart - offset, bytes);
        longest = std::max(longest, std::ssize(line) == bytes ? ColumnsOf(line) : bytes);
    };
    for (;;) {
        const std::optional<size_t> read = file.ReadAt(offset, chunk.data(), chunk.size());
        if (!read) return false;
        if (*read == 0) break;
        const char* const data = chunk.data();
        for (const char* at = data; const void* found = std::memchr(at, '\n', data + *read - at);) {
            const uint64_t end = offset + (static_cast<const char*>(found) - data);
            lineEnds(end, std::string_view(data, *read));
            lineStart = end + 1;
            if (++ends % kBlockLines == 0) starts.push_back(lineStart);
            at = static_cast<const char*>(found) + 1;
        }
        offset += *read;
    }
    lineEnds(offset, {});
    file_ = std::move(file);
    size_ = offset;
    count_ = ends + 1;
    longestShort_ = longest;
    blockStarts_ = std::move(starts);
    long_ = std::move(longLines);
    cache_.clear();
    longText_.clear();
    return true;
}

int64_t TextFileLines::Longest() const {
    int64_t longest = longestShort_;
    for (const auto& line : long_) longest = std::max<int64_t>(longest, Length(line.first));
    return longest;
}

int TextFileLines::Length(int64_t number) const {
    if (IsLong(number)) return static_cast<int>(TextOf(number).length);
    return static_cast<int>(Line(number).size());
}

QString TextFileLines::Line(int64_t number) const {
    if (number < 0 || number >= count_) return {};
    if (IsLong(number)) return Text(number, 0, Length(number));
    const Block& block = BlockOf(number);
    const size_t index = number - block.first;
    return index < block.lines.size() ? block.lines[index] : QString();
}

QString TextFileLines::Text(int64_t number, int from, int count) const {
    if (!IsLong(number)) return Line(number).mid(from, count);
    const LongLineText& text = TextOf(number);
    const int64_t begin = std::clamp<int64_t>(from, 0, text.length);
    const int64_t end = std::clamp<int64_t>(begin + std::max(count, 0), begin, text.length);
    const uint64_t start = long_.at(number).start;
    std::string bytes;
    const auto read = [&](uint64_t first, uint64_t last) {
        bytes.resize(last - first);
        bytes.resize(file_.ReadAt(start + first, bytes.data(), bytes.size()).value_or(0));
    };
    if (!text.utf8) {
        read(begin, end);
        return FromStored(bytes);
    }
    // From the run that holds the first character to the one that holds the last.
    const auto first = std::prev(std::ranges::upper_bound(text.marks, begin, {}, &Mark::character));
    const auto last = std::ranges::lower_bound(first, text.marks.end(), end, {}, &Mark::character);
    read(first->byte, last == text.marks.end() ? text.bytes : last->byte);
    return QString::fromUtf8(bytes).mid(begin - first->character, end - begin);
}

// A long line is read through once, in pieces, to learn its length and how to decode it.
const TextFileLines::LongLineText& TextFileLines::TextOf(int64_t number) const {
    const auto known = longText_.find(number);
    if (known != longText_.end()) return known->second;

    const LongLine& line = long_.at(number);
    LongLineText text{line.bytes, 0, true, {}};
    char last = 0;
    if (line.bytes > 0 && file_.ReadAt(line.start + line.bytes - 1, &last, 1) == 1 && last == '\r')
        --text.bytes;
    std::string chunk;
    for (uint64_t at = 0; at < text.bytes && text.utf8;) {
        chunk.resize(std::min<uint64_t>(kScanBytes + kLongestSequence, text.bytes - at));
        chunk.resize(file_.ReadAt(line.start + at, chunk.data(), chunk.size()).value_or(0));
        if (chunk.empty()) break;
        // Each piece but the last ends before a character, so that each is UTF-8 on its own.
        size_t end = std::min(chunk.size(), kScanBytes);
        for (int back = 0;
             back < kLongestSequence && end < chunk.size() && IsContinuation(chunk[end]); ++back) {
            --end;
        }
        text.utf8 = QByteArrayView(chunk.data(), std::ssize(chunk)).first(end).isValidUtf8();
        for (size_t index = 0; index < end && text.utf8; ++index) {
            const auto byte = static_cast<unsigned char>(chunk[index]);
            if (IsContinuation(chunk[index])) continue;
            if (text.marks.empty() || at + index - text.marks.back().byte >= kMarkBytes)
                text.marks.push_back({at + index, text.length});
            // A character beyond the first 65,536 takes two.
            text.length += byte >= kFourByteLead ? 2 : 1;
        }
        at += end;
    }
    if (!text.utf8) {
        text.marks.clear();
        text.length = static_cast<int64_t>(text.bytes);
    }
    if (text.marks.empty()) text.marks.push_back({});
    // Columns are counted in int.
    text.length = std::min<int64_t>(text.length, std::numeric_limits<int>::max());
    return longText_.emplace(number, std::move(text)).first->second;
}

const TextFileLines::Block& TextFileLines::BlockOf(int64_t number) const {
    const int64_t first = number - number % kBlockLines;
    const auto cached = std::ranges::find(cache_, first, &Block::first);
    if (cached != cache_.end()) {
        std::rotate(cache_.begin(), cached, cached + 1);
        return cache_.front();
    }

    const size_t index = first / kBlockLines;
    uint64_t begin = blockStarts_[index];
    const uint64_t end = index + 1 < blockStarts_.size() ? blockStarts_[index + 1] : size_;
    // The long lines are stepped over.
    Block block{first, {}};
    for (auto line = long_.lower_bound(first);
         line != long_.end() && line->first < first + kBlockLines; ++line) {
        ReadLines(begin, line->second.start, true, block);
        block.lines.emplace_back();
        begin = line->second.start + line->second.bytes + 1;
    }
    if (begin <= end) ReadLines(begin, end, false, block);
    if (cache_.size() == kCachedBlocks) cache_.pop_back();
    cache_.insert(cache_.begin(), std::move(block));
    return cache_.front();
}

// A file that has changed since it was scanned gives what it now holds there.
void TextFileLines::ReadLines(uint64_t begin, uint64_t end, bool beforeLongLine,
                              Block& block) const {
    std::string bytes(end - std::min(begin, end), '\0');
    bytes.resize(file_.ReadAt(begin, bytes.data(), bytes.size()).value_or(0));
    const std::string_view text = bytes;
    for (size_t at = 0; at <= text.size() && std::ssize(block.lines) < kBlockLines;) {
        const size_t lineEnd = std::min(text.find('\n', at), text.size());
        // What comes after the last LF before a long line is that line.
        if (beforeLongLine && lineEnd == text.size()) break;
        block.lines.push_back(Decode(text.substr(at, lineEnd - at)));
        at = lineEnd + 1;
    }
}

TextFileView::TextFileView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
}

bool TextFileView::Open(const std::string& path) {
    if (!lines_.Open(path)) return false;
    anchor_ = cursor_ = {};
    // As wide as the characters make it, so that the end of the longest line ends the scroll bar.
    widestPixels_ =
        static_cast<int64_t>(std::ceil(static_cast<qreal>(lines_.Longest()) * Advance()));
    UpdateScrollBars();
    viewport()->update();
    return true;
}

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
        const int found = FindInLine(number, text, step == 0 ? start.column : 0);
        if (found >= 0 && (step < count || found < start.column)) {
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
    const int overlap = static_cast<int>(text.size()) - 1;
    for (int start = from; start <= length - overlap - 1; start += kFindPiece) {
        const int found =
            lines_.Text(line, start, kFindPiece + overlap).indexOf(text, 0, Qt::CaseInsensitive);
        if (found >= 0) return start + found;
    }
    return -1;
}

int TextFileView::LineHeight() const {
    QTextLayout layout(QStringLiteral("M"));
    LayOut(layout);
    return std::max(static_cast<int>(std::ceil(layout.lineAt(0).height())), 1);
}

qreal TextFileView::Advance() const {
    return QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M'));
}

int TextFileView::ColumnWidth() const {
    return std::max(fontMetrics().horizontalAdvance(QLatin1Char('M')), 1);
}

// Those that are wholly in view.
int TextFileView::RowsInView() const {
    return std::max((viewport()->height() - kMargin) / LineHeight(), 1);
}

// More than one only when the widest line is wider than a scroll bar can count in pixels.
int64_t TextFileView::PixelsAStep() const {
    return (widestPixels_ + 2 * kMargin) / kMostSteps + 1;
}

int64_t TextFileView::ScrolledPixels() const {
    return horizontalScrollBar()->value() * PixelsAStep();
}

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
    horizontalScrollBar()->setSingleStep(
        static_cast<int>(std::max<int64_t>(ColumnWidth() / step, 1)));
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

int TextFileView::CellOf(int64_t line, int column) const {
    if (!lines_.IsLong(line)) return 0;
    // The end of a line that fills its last cell belongs to that cell.
    const int last = std::max(lines_.Length(line) - 1, 0);
    return std::clamp(column, 0, last) / kCell * kCell;
}

qreal TextFileView::LayOutCell(QTextLayout& layout, int64_t line, int cell) const {
    layout.setText(lines_.IsLong(line) ? lines_.Text(line, cell, kCell) : lines_.Line(line));
    LayOut(layout);
    return cell * Advance();
}

qreal TextFileView::XOf(TextPlace place) const {
    QTextLayout layout;
    const int cell = CellOf(place.line, place.column);
    return LayOutCell(layout, place.line, cell) + layout.lineAt(0).cursorToX(place.column - cell);
}

int TextFileView::ColumnAt(int64_t line, qreal x) const {
    QTextLayout layout;
    const qreal column = std::clamp<qreal>(x / Advance(), 0, lines_.Length(line));
    const int cell = CellOf(line, static_cast<int>(column));
    const qreal origin = LayOutCell(layout, line, cell);
    return cell + layout.lineAt(0).xToCursor(x - origin);
}

int64_t TextFileView::PaintLine(QPainter& painter, int64_t number, int row) const {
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
            const int stop = std::min(number == to.line ? to.column : length + 1,
                                      cell == lastCellOfLine ? end + 1 : end);
            selected.start = start - cell;
            selected.length = stop - start;
            if (selected.length > 0) selections.append(selected);
        }
        painter.save();
        if (cell != lastCellOfLine)
            painter.setClipRect(QRectF(origin.x(), top, kCell * Advance(), LineHeight()));
        layout.draw(&painter, origin, selections);
        painter.restore();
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
    int64_t widest = widestPixels_;

    painter.setPen(palette().color(QPalette::Text));
    for (int row = 0; row <= RowsInView() && top + row < lines_.Count(); ++row) {
        widest = std::max(widest, PaintLine(painter, top + row, row));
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
    const int length = lines_.Length(cursor_.line);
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
                    : place.line > 0 ? TextPlace{place.line - 1, lines_.Length(place.line - 1)}
                                     : place;
            break;
        case Step::NextWord:
            if (place.column >= length && place.line < last) {
                place = {place.line + 1, 0};
            } else {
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
    place.column = std::clamp(place.column, 0, lines_.Length(place.line));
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
    const auto x = static_cast<int64_t>(XOf(cursor_));
    const int room = std::max(viewport()->width() - 2 * kMargin, ColumnWidth());
    const int64_t scrolled = ScrolledPixels();
    const int64_t step = PixelsAStep();
    if (x < scrolled) {
        horizontalScrollBar()->setValue(static_cast<int>(x / step));
    } else if (x > scrolled + room) {
        horizontalScrollBar()->setValue(static_cast<int>((x - room + step - 1) / step));
    }
}

TextPlace TextFileView::PlaceAt(QPoint point) const {
    const int64_t row = (point.y() - kMargin) / LineHeight() - (point.y() < kMargin ? 1 : 0);
    const int64_t number =
        std::clamp<int64_t>(verticalScrollBar()->value() + row, 0, lines_.Count() - 1);
    const int64_t x = point.x() - kMargin + ScrolledPixels();
    return {number, ColumnAt(number, static_cast<qreal>(x))};
}

int TextFileView::EndOfRun(int64_t line, int column, bool words) const {
    for (const int length = lines_.Length(line); column < length;) {
        const QString part = lines_.Text(line, column, kCell);
        const auto end = std::ranges::find_if(
            part, [words](QChar character) { return IsWordCharacter(character) != words; });
        column += static_cast<int>(end - part.begin());
        if (end != part.end() || part.isEmpty()) break;
    }
    return column;
}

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
    dragPoint_ = event->position().toPoint();
    DragTo(dragPoint_);
}

void TextFileView::DragTo(QPoint point) {
    // Out to the side it scrolls along a line as the cursor follows it.
    const bool outside = !viewport()->rect().contains(point);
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
    MoveCursor({place.line, StartOfRun(place.line, place.column, true)}, false);
    MoveCursor({place.line, EndOfRun(place.line, place.column, true)}, true);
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
