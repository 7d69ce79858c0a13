/*
 * Opens a file in a text view once, in the constructor, and ties the buttons and shortcuts to a
 * few handlers that work through that view. Searching runs in a ring: asking stores the text in
 * sought_ and hands over to the search, and the search goes back to asking while nothing is
 * stored. Printing gathers the lines from the view again into one stored text.
 */
#include "platform/qt/text_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputDialog>
#include <QShortcut>
#include <utility>

#include "platform/host.h"
#include "platform/path.h"
#include "platform/qt/front_window.h"
#include "platform/qt/help.h"
#include "platform/qt/print/printing.h"
#include "platform/qt/print/text_document.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_file_view.h"
#include "platform/text.h"
#include "ui_text_viewer.h"

namespace platform {
TextViewer::TextViewer(const std::string& path) : ui_(std::make_unique<Ui::TextViewer>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A viewer left open does not keep the application running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(FromUtf8(FileNameOf(path)));
    ui_->pathLabel->setText(FromUtf8(path));

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    ui_->textView->setFont(font);
    // The window is complete even when opening fails, so whoever creates it has to look at
    // IsOpen().
    open_ = ui_->textView->Open(path);

    connect(ui_->copyButton, &QPushButton::clicked, this, &TextViewer::Copy);
    connect(ui_->findButton, &QPushButton::clicked, this, &TextViewer::AskWhatToFind);
    connect(ui_->printButton, &QPushButton::clicked, this, &TextViewer::Print);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    new QShortcut(QKeySequence::Print, this, this, &TextViewer::Print);
    new QShortcut(QKeySequence::Find, this, this, &TextViewer::AskWhatToFind);
    new QShortcut(QKeySequence::FindNext, this, this, &TextViewer::FindAgain);
    new QShortcut(Qt::Key_F1, this, this, [] { ShowHelp(kHelpContents); });
}

TextViewer::~TextViewer() = default;

void TextViewer::Copy() {
    if (ui_->textView->HasSelection()) {
        ui_->textView->CopySelection();
    } else {
        QApplication::clipboard()->setText(ui_->textView->AllText());
    }
}

void TextViewer::AskWhatToFind() {
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Find"));
    dialog.setLabelText(tr("Find &what:"));
    dialog.setTextValue(sought_);
    // Cancelling or an empty entry keeps the text sought before. FindAgain below therefore never
    // finds sought_ empty and does not ask a second time.
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().isEmpty()) return;
    sought_ = dialog.textValue();
    FindAgain();
    ui_->textView->setFocus();
}

void TextViewer::FindAgain() {
    if (sought_.isEmpty()) {
        AskWhatToFind();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool found = ui_->textView->Find(sought_);
    // Restored before the message can appear, so that the user does not answer it with a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (found) return;
    {
        // Over the main window, the message would bring that window in front of the viewer.
        const MessagesOver over(*this);
        Inform("Cannot find \"" + sought_.toStdString() + "\"");
    }
    // Whatever the window manager does when the message closes, the keyboard comes back here.
    activateWindow();
}

void TextViewer::Print() {
    const TextFileLines& lines = ui_->textView->Lines();
    std::string text;
    for (int64_t line = 0; line < lines.Count(); ++line) {
        // Breaks go between lines only: "a" and "b" give "a\nb", with none at the end.
        if (line > 0) text += '\n';
        text += Utf8ToStored(lines.Line(line).toStdString());
    }
    TextDocument document(windowTitle().toStdString(), std::move(text));
    // What printing tells the user stands over the viewer, which it would otherwise hide.
    const MessagesOver over(*this);
    // Qualified because the member Print hides the function of the namespace.
    platform::Print(document, this);
}

}  // namespace platform
