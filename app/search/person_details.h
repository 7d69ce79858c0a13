/*
 * Declares a panel that shows one person at a time and remembers whom, so that its owner can act
 * on that person.
 */
#pragma once

#include <QGroupBox>
#include <cstdint>
#include <memory>

#include "app/model/family.h"
#include "app/model/options.h"

class QLabel;

namespace Ui {
class PersonDetailsForm;
}

namespace marrowfen {

// The panel that tells namesakes apart: a person's events, ordinances, parents and spouses.
class PersonDetails : public QGroupBox {
    Q_OBJECT

public:
    explicit PersonDetails(QWidget* parent = nullptr);
    // Defined in the source file, where the form class is complete, as unique_ptr needs that to
    // delete it.
    ~PersonDetails() override;

    // Call before showing anybody.
    void UseOptions(const AppOptions& options);
    void ShowPerson(int32_t rin);
    int32_t Rin() const { return rin_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowEvents(const CIndividual& person);
    void ShowOrdinances(const IndivFullDetails& details);
    void ShowParents(CIndividual& person);
    void ShowMarriages(CIndividual& person);
    void ShowName(QLabel* label, const IndividualPtr& person) const;

    std::unique_ptr<Ui::PersonDetailsForm> ui_;
    // Not owned, and null until UseOptions is called.
    const AppOptions* options_ = nullptr;
    // Set only after a successful load; 0 until somebody has been shown.
    int32_t rin_ = 0;
};

}  // namespace marrowfen
