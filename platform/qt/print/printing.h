// Print Setup, Print and Print Preview. Without a printer, a PDF file stands in for one.
#pragma once

#include "platform/paged_document.h"

class QPrinter;
class QWidget;

namespace platform {

// The printer and the paper chosen last.
QPrinter& CurrentPrinter();

void RunPrintSetup(QWidget* parent);

// Both lay the document out for the current paper, and stop when it has no pages.
void Print(PagedDocument& document, QWidget* parent);
// `twoPages` is how the window starts, and receives how the user left it.
void Preview(PagedDocument& document, bool& twoPages, QWidget* parent);

}  // namespace platform
