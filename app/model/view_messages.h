// What commands and dialogs can tell the pedigree view and ask of it, through Workspace.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace marrowfen {

// A modal command begins, so the info box is hidden. Send these two through ModalBracket.
struct UM_BEGINMODAL {
    bool keepSelection = true;  // And so show the info box again at the end.
};
struct UM_ENDMODAL {};

// Loads the pedigree of the first live individual at or after the RIN, or else of the last one
// before it. RIN 0 blanks the view and clears the history.
struct UM_GOTORIN {
    int32_t rin = 0;
    bool resetHistory = false;
};

// An individual's own facts or notes have changed: every box that shows the person is read again.
// The selection stays.
struct UM_UPDATEINDIVIDUAL {
    int32_t rin = 0;
};

using ViewMessage = std::variant<UM_BEGINMODAL, UM_ENDMODAL, UM_GOTORIN, UM_UPDATEINDIVIDUAL>;

// Where the user stands in the pedigree. 0 means nobody.
struct ViewPosition {
    int32_t primaryRin = 0;
    int32_t currentRin = 0;   // The individual of the focused box.
    int32_t currentMrin = 0;  // The marriage through which the pedigree reaches that individual.
    // From the primary up to that individual's child; empty when the primary has the focus.
    std::vector<int32_t> path;
};

class WorkspaceView {
public:
    virtual void Send(const ViewMessage& message) = 0;
    virtual ViewPosition Position() const = 0;

protected:
    ~WorkspaceView() = default;
};

}  // namespace marrowfen
