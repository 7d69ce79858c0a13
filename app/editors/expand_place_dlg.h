#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/editors/editor_dlg.h"
#include "app/model/event.h"

namespace Ui {
class ExpandPlaceForm;
}

namespace marrowfen {

class StoredLineEdit;

// Shows a place as its four parts, each in a field of its own.
class CExpandPlaceDlg : public EditorDlg {
    Q_OBJECT

public:
    // `last` is the source of Ditto Last Record. Help is that of the editor behind.
    CExpandPlaceDlg(const QString& caption, const PlaceParts& parts, std::optional<CEvent> last,
                    int helpContext, QWidget* parent);
    ~CExpandPlaceDlg() override;

    PlaceParts Parts() const;

private:
    bool CanDitto(DittoCommand command) const override;
    void OnDitto(DittoCommand command) override;

    std::unique_ptr<Ui::ExpandPlaceForm> ui_;
    std::array<StoredLineEdit*, 4> edits_;
    std::optional<CEvent> last_;
};

}  // namespace marrowfen
