/*
 * Helpers that the report pages share: one enables or disables a group of widgets, the other keeps
 * a box showing the name of the shared starting person.
 */
#include "reports/dialog/report_page.h"

#include "reports/dialog/starting_person.h"
#include "reports/dialog/starting_person_box.h"

namespace marrowfen {

void ReportPage::SetAllEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) widget->setEnabled(enabled);
}

void ReportPage::ShowStartingPersonIn(StartingPersonBox* box) {
    box->SetName(start_.Name());
    connect(&start_, &StartingPerson::Changed, box, [this, box] { box->SetName(start_.Name()); });
    connect(box, &StartingPersonBox::SearchRequested, this, [this] {
        // A page that rejects its fields keeps the search from opening.
        if (ReadFields()) start_.Search(this);
    });
}

}  // namespace marrowfen
