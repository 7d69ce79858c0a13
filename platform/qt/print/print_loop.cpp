/*
 * Lays out a document, selects its pages, and draws them on a PDF writer or a printer. Both
 * outputs share DrawPages, which draws the page numbers in the order of the list, repeats
 * included, and so knows nothing of ranges or copies. The document must have been paginated for
 * the same paper first. Each output then finishes its painter and turns the outcome into true or
 * false, with a warning for failure but not for cancelling.
 */
#include "platform/qt/print/print_loop.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <numeric>

#include "platform/file.h"
#include "platform/progress.h"
#include "platform/qt/print/page_context.h"
#include "platform/text.h"

namespace platform {
namespace {

enum class Outcome { Done, Cancelled, Failed };

// The device's origin is the corner of the sheet.
Outcome DrawPages(PagedDocument& document, const Paper& paper, const std::vector<int>& pages,
                  QPagedPaintDevice& device, QPainter& painter) {
    // The painter is inactive if it could not begin on the device.
    if (!painter.isActive()) return Outcome::Failed;
    Progress progress({"Printing", document.Title(), {"Page:"}, true});
    for (size_t i = 0; i < pages.size(); ++i) {
        progress.SetText(0, Format("%zu of %zu", i + 1, pages.size()));
        if (progress.CancelPressed()) return Outcome::Cancelled;
        // The device starts with its first page open, so a new one is asked for only between
        // pages; otherwise the output would begin with a blank sheet.
        if (i > 0 && !device.newPage()) return Outcome::Failed;
        painter.setTransform(paper.PageToSheet(device.logicalDpiX()));
        PageContext dc(paper.PageSize(), &painter);
        document.PrintPage(dc, pages[i], Medium::Paper);
    }
    return Outcome::Done;
}

}  // namespace

int Paginate(PagedDocument& document, const Paper& paper) {
    // Without a painter this context only measures, but with the same fonts and page size as the
    // later drawing.
    PageContext dc(paper.PageSize());
    return document.Paginate(dc);
}

std::vector<int> AllPages(int count) {
    std::vector<int> pages(count);
    std::iota(pages.begin(), pages.end(), 1);
    return pages;
}

// Filters by range, then reverses, then repeats. Pages 2 to 3 of 5, last page first, in two copies
// give 3, 2, 3, 2 when collated and 3, 3, 2, 2 when not.
std::vector<int> ChosenPages(const QPrinter& printer, int count) {
    std::vector<int> pages = AllPages(count);
    if (printer.printRange() == QPrinter::PageRange) {
        const QPageRanges ranges = printer.pageRanges();
        std::erase_if(pages, [&](int page) { return !ranges.contains(page); });
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(pages);
    // A printer that makes copies itself gets each page once, or the copies would be multiplied.
    if (printer.supportsMultipleCopies()) return pages;

    std::vector<int> copied;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < printer.copyCount(); ++copy) {
            copied.insert(copied.end(), pages.begin(), pages.end());
        }
    } else {
        for (int page : pages) copied.insert(copied.end(), printer.copyCount(), page);
    }
    return copied;
}

// Qt's PDF writer does not notice a full disk, so it writes to memory.
bool WritePdf(PagedDocument& document, const Paper& paper, const std::vector<int>& pages,
              const std::string& path) {
    // Declared before the buffer, writer and painter that use it, so that it is destroyed after
    // them.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(document.Title()));
    writer.setCreator(QGuiApplication::applicationDisplayName());
    // No margins here, because PageToSheet already adds them, counted from the sheet's corner.
    writer.setPageLayout({paper.Layout().pageSize(), paper.Layout().orientation(), QMarginsF()});

    QPainter painter(&writer);
    const Outcome outcome = DrawPages(document, paper, pages, writer, painter);
    if (outcome == Outcome::Cancelled) return false;
    std::string stays = WhatStaysAt(path);
    // Ending the painter completes the PDF, so the bytes may be read only after it. The file at
    // the path is opened for writing only from here on, after every page has been drawn.
    if (outcome == Outcome::Done && painter.end()) {
        FileWriter file(path, FileWriter::Target::Output);
        if (file.Write(std::string_view(bytes.constData(), bytes.size())) && file.Finish()) {
            return true;
        }
        // This error returns false without the warning below.
        if (LastError() == kRefused) return false;
        stays = file.WhatStays();
    }
    Warn(Format("Unable to write the file\n%s\n\n%s\n\n%s", path.c_str(), LastErrorText().c_str(),
                stays.c_str()));
    return false;
}

bool SendToPrinter(PagedDocument& document, const Paper& paper, const std::vector<int>& pages,
                   QPrinter& printer) {
    printer.setDocName(QString::fromStdString(document.Title()));
    // Moves the origin from the printable area to the sheet's corner, from which PageToSheet
    // counts; otherwise the margins would apply twice. It is set back below because the printer
    // belongs to the caller.
    printer.setFullPage(true);
    QPainter painter(&printer);
    const Outcome outcome = DrawPages(document, paper, pages, printer, painter);
    if (outcome != Outcome::Done) printer.abort();
    const bool ended = painter.isActive() && painter.end();
    printer.setFullPage(false);
    if (outcome == Outcome::Cancelled) return false;
    // Drawing every page is not enough: the painter must also end well and the printer report no
    // error.
    if (outcome == Outcome::Done && ended && printer.printerState() != QPrinter::Error) return true;
    Warn("The print job could not be sent to the printer.");
    return false;
}

}  // namespace platform
