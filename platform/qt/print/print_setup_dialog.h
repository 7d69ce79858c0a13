#pragma once

#include <QDialog>
#include <memory>

class QPrinter;

namespace Ui {
class PrintSetup;
}

namespace platform {

// Chooses the printer, or a PDF file in its place, and the paper. OK sets up the printer.
class PrintSetupDialog : public QDialog {
    Q_OBJECT

public:
    PrintSetupDialog(QPrinter& printer, QWidget* parent);
    ~PrintSetupDialog() override;

    void accept() override;

private:
    // The paper sizes that the chosen printer takes, keeping the one chosen where it can.
    void ListSizes();
    // Empty for a PDF file.
    QString ChosenPrinter() const;

    QPrinter& printer_;
    std::unique_ptr<Ui::PrintSetup> ui_;
};

}  // namespace platform
