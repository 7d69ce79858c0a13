/*
 * Spreads the parts of a place over four fields and reads them back, with Ditto Last copying one
 * part at a time from the last event.
 */
#include "app/editors/expand_place_dlg.h"

#include "ui_expand_place.h"

namespace marrowfen {

CExpandPlaceDlg::CExpandPlaceDlg(const QString& caption, const PlaceParts& parts,
                                 std::optional<CEvent> last, int helpContext, QWidget* parent)
    : EditorDlg(helpContext, parent),
      ui_(std::make_unique<Ui::ExpandPlaceForm>()),
      last_(std::move(last)) {
    SetUp(*ui_);
    setWindowTitle(caption);
    // Each field must stand at the index of its part, as loading, Parts() and OnDitto() all pair
    // them by number.
    edits_ = {ui_->place1Edit, ui_->place2Edit, ui_->place3Edit, ui_->place4Edit};
    for (size_t i = 0; i < edits_.size(); ++i) edits_[i]->SetStored(parts[i]);
    StartAt(*edits_[0]);
}

CExpandPlaceDlg::~CExpandPlaceDlg() = default;

PlaceParts CExpandPlaceDlg::Parts() const {
    PlaceParts parts;
    for (size_t i = 0; i < edits_.size(); ++i) parts[i] = edits_[i]->Stored();
    return parts;
}

bool CExpandPlaceDlg::CanDitto(DittoCommand command) const {
    return command == ID_DITTO_DOWN || (command == ID_DITTO_LAST && last_);
}

void CExpandPlaceDlg::OnDitto(DittoCommand command) {
    // last_ may be dereferenced because RunDitto() asks CanDitto() first. An empty event copies
    // nothing, but the focus still moves on.
    if (command == ID_DITTO_LAST && !last_->IsEmpty()) {
        for (size_t i = 0; i < edits_.size(); ++i) {
            if (edits_[i] == CurrentField()) edits_[i]->SetStored(last_->place[i]);
        }
    }
    focusNextChild();
}

}  // namespace marrowfen
