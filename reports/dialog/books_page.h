/*
 * Declares the dialog page that sets up a book report and sends it to the printer or a text file.
 */
#pragma once

#include <memory>

#include "app/model/options.h"
#include "app/widgets/check_options.h"
#include "reports/dialog/report_page.h"
#include "res/help_contexts.h"

namespace Ui {
class ReportBooks;
}

namespace marrowfen {

class BooksPage : public ReportPage {
    Q_OBJECT

public:
    BooksPage(Workspace& workspace, StartingPerson& start);
    // Defined in the source file, where Ui::ReportBooks is complete; unique_ptr cannot delete the
    // forward-declared type here.
    ~BooksPage() override;

    int HelpContext() const override {
        return Kind() == RPT_AHNENTAFEL ? kHelpAhnentafel : kHelpModifiedRegister;
    }
    bool ReadFields() override;
    bool IsReadyToPrint() override;
    Destination ChooseDestination() override;
    ReportKind Store(ReportParams& params) override;

private:
    ReportKind Kind() const;
    void EnableNoteChecks();
    void StoreOptions();

    std::unique_ptr<Ui::ReportBooks> ui_;
    CheckOptions<AppOptions> checks_;
    // Stays 0 until ReadFields or IsReadyToPrint has read the edit field.
    int generations_ = 0;
};

}  // namespace marrowfen
