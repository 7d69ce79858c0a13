#include "platform/qt/alt_letters.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {
namespace {

// A combo box that cannot be typed in still takes a letter: it chooses the first item that begins
// with it.
bool TakesText(const QObject* object) {
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QLineEdit*>(object) ||
           qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object) ||
           qobject_cast<const QAbstractSpinBox*>(object);
}

bool IsAltLetter(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kCommandKeys =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    return (key.modifiers() & kCommandKeys) == Qt::AltModifier && !key.text().isEmpty() &&
           key.text().front().isPrint();
}

// Shortcuts, mnemonics among them, have had the key before it reaches a field. A menu that is
// open takes Alt+letters too, but it is no field.
class AltLetterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        return event->type() == QEvent::KeyPress &&
               IsAltLetter(static_cast<const QKeyEvent&>(*event)) && TakesText(object);
    }
};

}  // namespace

void KeepAltLettersOutOfFields() {
    constexpr char kName[] = "marrowfenAltLetterFilter";
    if (qApp->findChild<AltLetterFilter*>(kName, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new AltLetterFilter(qApp);
    filter->setObjectName(kName);
    qApp->installEventFilter(filter);
}

}  // namespace platform
