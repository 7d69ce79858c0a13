// Inputs for text that goes into the database. A character that has no stored byte, typed or
// pasted, is refused with a message. A form names them as custom widgets:
//
//     <customwidget>
//      <class>marrowfen::StoredLineEdit</class>
//      <extends>QLineEdit</extends>
//      <header>app/widgets/stored_inputs.h</header>
//     </customwidget>
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>
#include <string>
#include <string_view>

namespace marrowfen {

// For one line of text. StoredLineEdit has one; an editable combo box needs one. A line break
// becomes a blank. Any other control character that the user puts in, as by pasting, becomes a
// blank too, and a message says so; one that the text held already is kept.
class StoredTextValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
    // The text that the input is about to be given, which the user did not put in.
    void Expect(const QString& text) { shown_ = text; }

private:
    void BlankNewControls(QString& input) const;

    mutable QString shown_;  // What the input held after the last change.
};

class StoredLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit StoredLineEdit(QWidget* parent = nullptr);

    std::string Stored() const;
    // Shows the start of a text that is wider than the field.
    void SetStored(std::string_view stored);

private:
    StoredTextValidator* validator_;
};

// Its stored text ends lines with CR LF, and holds no control character but tabs and line breaks:
// one that is typed is refused with a message, one that is pasted becomes a blank and a message
// says so, and one that the database holds shows as a blank.
class StoredTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    std::string Stored() const;
    void SetStored(std::string_view stored);
    // At the cursor, in place of the selection.
    void InsertStored(std::string_view stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace marrowfen
