/*
 * Writes a book as plain text by running the paper layout against a ruler that gives every
 * character the same width. The book is determined as one practically endless page, then typeset
 * again with the same ruler and parameters, so that both passes measure alike. Each line gets its
 * margin or centring, is cleaned of control characters and goes out as UTF-8. The store's book is
 * released on every way out, and a failure ends in a message and a false result.
 */
#include "reports/books/book_text_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "corestore/shared/work_files.h"
#include "platform/file.h"
#include "platform/host.h"
#include "platform/text.h"
#include "reports/books/book_request.h"
#include "reports/books/book_wording.h"
#include "reports/books/index_rows.h"
#include "res/strings/books.h"
#include "res/strings/reports.h"

namespace marrowfen {
namespace {

using platform::Format;

constexpr int kColumns = 78;
// At this width a child's label fits into the indent of its text.
constexpr int kColumnWidth = 80;
constexpr int kIndexNameColumns = 46;
// Half of INT_MAX, so that even the sum of two such heights fits into an int.
constexpr int kEndlessPage = INT_MAX / 2;
constexpr int kEmptyLinesAboveHeading = 2;

// Measures text as a typewriter would set it.
class ColumnRuler : public platform::DeviceContext {
public:
    platform::Size PageSize() const override { return {kColumns * kColumnWidth, kEndlessPage}; }
    // Counts bytes, so it must be given text in its stored form, before the conversion to UTF-8.
    // Ten bytes measure 800, and a full line of 78 measures 6240.
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * kColumnWidth;
    }
    int LineHeight() const override { return korveld::kUnitsPerLine; }
    void DrawText(int, int, std::string_view) override {}
    void DrawLine(platform::Point, platform::Point, int) override {}
    void FillRectangle(const platform::Rect&, platform::Color) override {}
};

class BookTextWriter {
public:
    BookTextWriter(platform::FileWriter& file, const korveld::BookParams& params,
                   const AppOptions& options, ColumnRuler& ruler)
        : file_(file),
          params_(params),
          ruler_(ruler),
          wording_(params, options, ruler, BookWording::References::ByNumber) {}

    void WriteBook() {
        korveld::BookTypesetter typesetter(params_, korveld::kFirstBookPage);
        // Page ends leave no trace in the file; the loop only carries on until the typesetter has
        // no more to set.
        while (!typesetter.AtEnd()) {
            typesetter.SetPage(ruler_, [&](const korveld::BookLine& line) { Write(line); });
        }
        if (params_.index) WriteIndex();
    }

private:
    void Write(const korveld::BookLine& line) {
        const korveld::Passage& passage = line.passage;
        const std::string text = wording_.TextOf(line);
        if (IsCentered(passage)) return WriteHeading(text);
        // However large the gap is on paper, at most one empty line is written for it.
        if (line.isFirst) WriteEmptyLines(std::min(passage.gapBefore, 1));
        std::string margin;
        if (line.isFirst && passage.label) margin = LabelOf(passage);
        // A label longer than the indent pushes the first line to the right.
        margin.resize(std::max<size_t>(margin.size(), line.indent / kColumnWidth), ' ');
        WriteLine(margin + text);
    }

    // "+     2 M     ii. ": a long numeral takes what the ID number leaves unused.
    static std::string LabelOf(const korveld::Passage& passage) {
        constexpr int kNumberColumns = 6;
        constexpr int kOrdinalColumns = 6;
        const ChildColumns child = ChildColumnsOf(passage.rin, *passage.label);
        // The unsigned difference becomes negative again as an int: "i." gives 2 - 6 = -4, which
        // is clamped to 0. The upper limit keeps the field width below from turning negative,
        // which printf would take as left alignment.
        const int excess =
            std::clamp<int>(child.ordinal.size() - kOrdinalColumns, 0, kNumberColumns);
        // Usually 17 columns wide. For "xxxviii." with 8 characters the excess is 2, so the
        // number's field shrinks from 6 to 4 and the label is still 17 wide.
        return Format("%1s%*s %1s %*s ", child.mark.c_str(), kNumberColumns - excess,
                      child.number.c_str(), child.sex.c_str(), kOrdinalColumns,
                      child.ordinal.c_str());
    }

    // In the Ahnentafel everyone has an entry, whose number is the ID.
    void WriteIndex() {
        const bool hasEntries = params_.kind == korveld::BookKind::ModifiedRegister;
        WriteHeading(text::kBookIndex);
        WriteEmptyLines(1);
        WriteIndexLine(text::kBookIndexName, text::kBookIndexId, "", text::kBookGeneration,
                       hasEntries ? text::kBookIndexEntry : "");
        WriteLine(std::string(kColumns, '-'));
        for (const IndexRow& row : IndexRowsFrom(0, INT_MAX)) {
            const int nameWidth = kIndexNameColumns * kColumnWidth;
            WriteIndexLine(row.showsName ? wording_.Naming("", row.rin, "", nameWidth) : "",
                           row.showsNumber ? std::to_string(row.mention.number) : "",
                           row.showsNumber && row.mention.isSpouse ? text::kSpouseMark : "",
                           std::to_string(row.mention.generation),
                           hasEntries ? std::to_string(row.entryNumber) : "");
        }
    }

    void WriteIndexLine(const std::string& name, const std::string& number, const char* spouseMark,
                        const std::string& generation, const std::string& entry) {
        // The fields add up to 46 + 11 + 1 + 12 + 8 = 78 columns. They only pad and never cut, so
        // the name must already be fitted to its 46.
        WriteLine(Format("%-*s%11s%1s%12s%8s", kIndexNameColumns, name.c_str(), number.c_str(),
                         spouseMark, generation.c_str(), entry.c_str()));
    }

    void WriteHeading(const std::string& heading) {
        // A heading at the very start of the file gets no empty lines above it.
        if (file_.Size() > 0) WriteEmptyLines(kEmptyLinesAboveHeading);
        // A heading of 20 characters gets (78 - 20) / 2 = 29 blanks. One longer than the line
        // gives a negative int, hence 0 blanks.
        WriteLine(std::string(std::max<int>(kColumns - heading.size(), 0) / 2, ' ') + heading);
    }

    void WriteEmptyLines(int count) {
        while (count-- > 0) WriteLine({});
    }

    // A control character that an older database holds in a name or a note is a blank here.
    void WriteLine(std::string_view line) {
        std::string shown(line);
        // Done before trimming, so that a control character at the end goes too, and a line break
        // inside a name can't split the line.
        platform::BlankControls(shown);
        // For a line of blanks only, npos + 1 wraps to 0 and the whole line is erased.
        shown.erase(shown.find_last_not_of(' ') + 1);
        file_.Write(platform::StoredToUtf8(shown));
        file_.Write("\r\n");
    }

    platform::FileWriter& file_;
    const korveld::BookParams& params_;
    ColumnRuler& ruler_;
    const BookWording wording_;
};

// Has the record store release its book at the end of a scope.
struct BookRelease {
    ~BookRelease() { RELEASEAHNENPAGES(); }
};

}  // namespace

const char* BookName(ReportKind kind) {
    return kind == RPT_AHNENTAFEL ? text::kAhnentafel : text::kModifiedRegister;
}

bool WriteBookTextFile(const std::string& path, ReportKind kind, int32_t startRin,
                       const AppOptions& options) {
    const platform::BusyCursor busy;
    ColumnRuler ruler;
    const korveld::BookParams params =
        BookParamsFor(kind, startRin, options, ruler.PageSize().width, kEndlessPage);
    // Stands before the book is determined, so each return below releases it, even the one for no
    // pages.
    const BookRelease release;
    if (DetermineBookPages(params, ruler) == 0) {
        platform::Warn(text::kNothingToReport);
        return false;
    }
    platform::FileWriter file(path, platform::FileWriter::Target::Output);
    if (!file.Ok()) {
        korveld::ReportOpenError(BookName(kind), text::kBookTextFile);
        return false;
    }
    BookTextWriter(file, params, options, ruler).WriteBook();
    if (file.Finish()) return true;
    // The error number and text are fetched straight after Finish, before another call can replace
    // them.
    const int error = platform::LastError();
    const std::string reason = platform::LastErrorText();
    const std::string failure =
        error == ENOSPC || error == EDQUOT
            ? Format(text::kNoSpaceForBook, BookName(kind))
            : Format(text::kBookNotWritten, BookName(kind), path.c_str(), reason.c_str());
    platform::Warn(failure + "\n\n" + file.WhatStays());
    return false;
}

}  // namespace marrowfen
