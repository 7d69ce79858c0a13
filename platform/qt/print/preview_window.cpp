/*
 * Puts a PreviewView in a dialog with buttons, a page box and shortcuts. Controls act on the view
 * through signals, and the view's Changed signal brings them up to date through UpdateControls, so
 * the view alone holds the page and zoom. Printing is not done here: the button and the shortcut
 * only emit PrintRequested.
 */
#include "platform/qt/print/preview_window.h"

#include <QScreen>
#include <QShortcut>

#include "platform/qt/help.h"
#include "ui_print_preview.h"

namespace platform {
namespace {

constexpr double kShareOfScreen = 0.88;

}  // namespace

PreviewWindow::PreviewWindow(PagedDocument& document, const Paper& paper, int pageCount,
                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PrintPreview>()) {
    ui_->setupUi(this);
    setWindowTitle(QString::fromStdString(document.Title()) + " - Print Preview");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(screen()->availableSize() * kShareOfScreen);

    // The maximum must be set before the view reports a page, or the box could cut the number and
    // send the view elsewhere.
    ui_->pageBox->setMaximum(pageCount);
    ui_->countLabel->setText(QString("of %1").arg(pageCount));
    ui_->twoPageButton->setEnabled(pageCount > 1);
    // Connected before SetDocument, whose Changed signal gives the buttons their first state. The
    // view keeps a pointer to the document, which must therefore outlive its use by this window.
    ConnectControls();
    ui_->view->SetDocument(document, paper, pageCount);
    ui_->view->setFocus();
}

// Defined here, where Ui::PrintPreview is a complete type, as unique_ptr needs to delete it.
PreviewWindow::~PreviewWindow() = default;

bool PreviewWindow::ShowsTwoPages() const {
    return ui_->view->ShowsTwoPages();
}

void PreviewWindow::SetTwoPages(bool twoPages) {
    // Set through the button, whose toggled signal passes the choice to the view, so that the two
    // agree.
    ui_->twoPageButton->setChecked(twoPages);
}

void PreviewWindow::ConnectControls() {
    PreviewView* view = ui_->view;
    connect(view, &PreviewView::Changed, this, &PreviewWindow::UpdateControls);
    connect(ui_->previousButton, &QPushButton::clicked, view, &PreviewView::TurnBack);
    connect(ui_->nextButton, &QPushButton::clicked, view, &PreviewView::TurnForward);
    connect(ui_->pageBox, &QSpinBox::valueChanged, view, &PreviewView::GoToPage);
    connect(ui_->twoPageButton, &QPushButton::toggled, view, &PreviewView::SetTwoPages);
    connect(ui_->zoomInButton, &QPushButton::clicked, view, &PreviewView::ZoomIn);
    connect(ui_->zoomOutButton, &QPushButton::clicked, view, &PreviewView::ZoomOut);
    connect(ui_->printButton, &QPushButton::clicked, this, &PreviewWindow::PrintRequested);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(QKeySequence::Print, this, this, &PreviewWindow::PrintRequested);
    new QShortcut(Qt::Key_F1, this, this, [] { ShowHelp(kHelpPrinting); });

    // A click leaves the keyboard with the pages.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setFocusPolicy(Qt::TabFocus);
}

void PreviewWindow::UpdateControls() {
    const PreviewView& view = *ui_->view;
    // A changed value calls GoToPage with the page already shown, which returns without another
    // Changed.
    ui_->pageBox->setValue(view.Page());
    ui_->previousButton->setEnabled(view.Page() > 1);
    ui_->nextButton->setEnabled(view.CanTurnForward());
    ui_->zoomInButton->setEnabled(view.CanZoomIn());
    ui_->zoomOutButton->setEnabled(view.CanZoomOut());
}

}  // namespace platform
