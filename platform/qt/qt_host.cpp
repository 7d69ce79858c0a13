#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/file.h"
#include "platform/qt/disk_prompt.h"
#include "platform/qt/front_window.h"
#include "platform/qt/progress_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_viewer.h"

namespace platform {
namespace {

QMessageBox::Icon IconOf(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QList<QMessageBox::StandardButton> ButtonsOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case Buttons::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case Buttons::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case Buttons::Ok:
            break;
    }
    return {QMessageBox::Ok};
}

Answer AnswerOf(int button, Buttons buttons) {
    if (button == QMessageBox::Ok) return Answer::Ok;
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return DismissalOf(buttons);
}

// Centres the window over the owner, within the owner's screen.
void PlaceOver(QWidget& window, const QWidget* owner) {
    if (!owner) return;
    QRect place(QPoint(), window.size());
    place.moveCenter(owner->window()->geometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(std::clamp(place.left(), room.left(),
                                  std::max(room.right() - place.width(), room.left())));
        place.moveTop(std::clamp(place.top(), room.top(),
                                 std::max(room.bottom() - place.height(), room.top())));
    }
    window.move(place.topLeft());
}

// Room for the caption of a fixed window, in the title bar that the window manager draws: the
// caption in bold, and beside it an icon and up to three buttons.
int CaptionWidth(const QWidget& window) {
    constexpr int kTitleBarExtras = 8;  // Text heights.
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(window.windowTitle()) + kTitleBarExtras * metrics.height();
}

// The box sizes itself to its text when it is shown, and a row across it sets a least width.
void KeepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(CaptionWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

Answer QtHost::Show(const Message& message) {
    QMessageBox box(FrontWindow());
    box.setWindowTitle(message.title.empty() ? QApplication::applicationName()
                                             : FromUtf8(message.title));
    // Messages quote names and paths, which must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(FromUtf8(message.text));
    box.setIcon(IconOf(message.icon));
    const QList<QMessageBox::StandardButton> buttons = ButtonsOf(message.buttons);
    for (const QMessageBox::StandardButton button : buttons) {
        box.addButton(button);
        if (AnswerOf(button, message.buttons) == EnterOf(message)) box.setDefaultButton(button);
    }
    KeepCaptionWhole(box);

    // Work that shows the busy pointer is waiting for the user now.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    QApplication::restoreOverrideCursor();
    return AnswerOf(pressed, message.buttons);
}

DiskAnswer QtHost::AskForDisk(const DiskRequest& request) {
    DiskPrompt prompt(FrontWindow(), request);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool ok = prompt.exec() == QDialog::Accepted;
    QApplication::restoreOverrideCursor();
    return {ok ? Answer::Ok : Answer::Cancel, prompt.Folder()};
}

std::unique_ptr<ProgressDisplay> QtHost::OpenProgress(const ProgressLayout& layout) {
    return std::make_unique<DelayedProgress>(layout);
}

void QtHost::ShowTextFile(const std::string& path) {
    auto viewer = std::make_unique<TextViewer>(path);
    if (!viewer->IsOpen()) {
        Show({path + "\n\n" + LastErrorText()});
        return;
    }
    PlaceOver(*viewer, FrontWindow());
    // It deletes itself on closing.
    TextViewer* const shown = viewer.release();
    viewers_.add(shown);
    shown->show();
    // The dialog that had the file written closes next, and hands the front back to its parent.
    QTimer::singleShot(0, shown, [shown] {
        if (QApplication::activeModalWidget()) return;
        shown->raise();
        shown->activateWindow();
    });
}

void QtHost::SetBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace platform
