#pragma once

#include "app/widgets/dialog.h"

namespace marrowfen {

// Offers help before names are exported for the temple.
class CTempleNamesDlg : public Dialog {
    Q_OBJECT

public:
    CTempleNamesDlg(int helpContext, QWidget* parent);
};

}  // namespace marrowfen
