/*
 * Shows a name and passes a click on its button on as SearchRequested; the box knows no person
 * itself, only the text it was given.
 */
#include "reports/dialog/starting_person_box.h"

#include "ui_report_starting_person.h"

namespace marrowfen {

StartingPersonBox::StartingPersonBox(QWidget* parent)
    : QGroupBox(parent), ui_(std::make_unique<Ui::ReportStartingPerson>()) {
    ui_->setupUi(this);
    connect(ui_->searchButton, &QPushButton::clicked, this, &StartingPersonBox::SearchRequested);
}

StartingPersonBox::~StartingPersonBox() = default;

void StartingPersonBox::SetName(const QString& name) {
    ui_->nameLabel->setText(name);
}

}  // namespace marrowfen
