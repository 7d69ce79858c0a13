#pragma once

#include <QDialog>

namespace marrowfen {

// What all of the program's dialogs share: their place over the front window, and help.
class Dialog : public QDialog {
    Q_OBJECT

public:
    // The topic that F1 and the Help button open.
    int HelpContext() const { return helpContext_; }
    // Runs the dialog modally. True when it was accepted.
    bool Run() { return exec() == Accepted; }

protected:
    // Without a parent the dialog belongs to the front window.
    explicit Dialog(int helpContext, QWidget* parent = nullptr);

    // Builds the form and connects its QDialogButtonBox to accept(), reject() and help, and a
    // button named helpButton to help. To check fields or to save, override accept().
    template <typename Form>
    void SetUp(Form& form) {
        form.setupUi(this);
        ConnectButtons();
    }

    void SetHelpContext(int context) { helpContext_ = context; }
    virtual void ShowHelp();

    void showEvent(QShowEvent* event) override;

private:
    void ConnectButtons();

    int helpContext_;
};

}  // namespace marrowfen
