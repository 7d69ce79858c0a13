#include "platform/qt/text_viewer.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QShortcut>

#include "platform/path.h"
#include "platform/qt/help.h"
#include "platform/qt/print/printing.h"
#include "platform/qt/print/text_document.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "ui_text_viewer.h"

namespace platform {
namespace {

// Our text files hold stored text, apart from lines that quote a path, which are UTF-8.
QString Decode(const std::string& bytes) {
    QStringList lines;
    for (const QByteArray& line : QByteArray::fromStdString(bytes).split('\n')) {
        lines << (line.isValidUtf8() ? QString::fromUtf8(line) : FromStored(line.toStdString()));
    }
    return lines.join('\n');
}

}  // namespace

TextViewer::TextViewer(const std::string& path, const std::string& bytes)
    : ui_(std::make_unique<Ui::TextViewer>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(FromUtf8(FileNameOf(path)));
    ui_->pathLabel->setText(FromUtf8(path));

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    ui_->textEdit->setFont(font);
    ui_->textEdit->setPlainText(Decode(bytes));

    connect(ui_->copyButton, &QPushButton::clicked, this, &TextViewer::Copy);
    connect(ui_->printButton, &QPushButton::clicked, this, &TextViewer::Print);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    new QShortcut(QKeySequence::Print, this, this, &TextViewer::Print);
    new QShortcut(Qt::Key_F1, this, this, [] { ShowHelp(kHelpContents); });
}

TextViewer::~TextViewer() = default;

void TextViewer::Copy() {
    if (ui_->textEdit->textCursor().hasSelection()) {
        ui_->textEdit->copy();
    } else {
        QApplication::clipboard()->setText(ui_->textEdit->toPlainText());
    }
}

void TextViewer::Print() {
    TextDocument document(windowTitle().toStdString(),
                          Utf8ToStored(ui_->textEdit->toPlainText().toStdString()));
    platform::Print(document, this);
}

}  // namespace platform
