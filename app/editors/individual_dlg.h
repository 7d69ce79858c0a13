#pragma once

#include <array>
#include <memory>

#include "app/editors/fact_rows.h"
#include "app/editors/individual_facts.h"
#include "app/editors/individual_request.h"
#include "app/editors/notes_owner.h"
#include "app/editors/record_dlg.h"

namespace Ui {
class IndividualForm;
}

namespace marrowfen {

class StoredLineEdit;

// Edits or adds one individual. It is accepted once the record is stored.
class CIndividualDlg : public RecordDlg {
    Q_OBJECT

public:
    CIndividualDlg(Workspace& workspace, IndividualRequest request, QWidget* parent);
    ~CIndividualDlg() override;

    // After Save: who was stored, new or found by Search for Existing.
    int32_t Rin() const { return person_.rin; }
    // Notes are saved on their own, so they may have changed after Cancel too.
    bool NotesChanged() const { return notesChanged_; }

    void accept() override;
    void done(int result) override;

private:
    void SetUpFields();
    void ShowPerson();
    void ShowSex(char sex);
    // 'M', 'F', or 0 for unknown.
    char ChosenSex() const;
    void ReadTexts(CIndividual& person) const;
    void ReadForm();
    bool IsComplete() const;
    bool Store();

    void OnNotes();
    void OnSearchExisting();
    void OnExpandPlace() override;
    // The event to which the current field belongs, if any.
    std::optional<size_t> CurrentEvent() const;

    bool CanDitto(DittoCommand command) const override;
    void DittoField(DittoCommand command) override;
    IndividualPtr DittoSource(DittoCommand command) const;
    void DittoFrom(const CIndividual& source);
    void DittoDownEvent(size_t row);
    void DittoDownOrdinance(size_t row);

    std::unique_ptr<Ui::IndividualForm> ui_;
    IndividualRequest request_;
    CIndividual person_;
    NotesOwner notes_;
    std::array<StoredLineEdit*, 6> textEdits_;  // The names, the title and the ID.
    std::array<EventRow, kEventCount> events_;
    std::array<OrdinanceRow, kOrdinanceCount> ordinances_;
    bool notesChanged_ = false;
};

}  // namespace marrowfen
