// All that a feature needs of the application and of the pedigree view. The application owns the
// one Workspace and hands it to each command; a test makes its own:
//
//     Workspace workspace;
//     workspace.DatabaseOpened(directory);
//     workspace.Send(UM_GOTORIN{rin});  // Without a view, this just makes `rin` current.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/model/history.h"
#include "app/model/options.h"
#include "app/model/view_messages.h"

namespace marrowfen {

// What was edited last: an individual, a marriage, and the individual whose notes were. A notes
// chain moves and is freed whenever it is rewritten, so the slot holds its owner's RIN.
enum DittoSlot { DITTO_INDIV, DITTO_MARR, DITTO_NOTES };

class Workspace {
public:
    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    bool IsDatabaseOpen() const { return !directory_.empty(); }
    // Empty when no database is open.
    const std::string& Directory() const { return directory_; }
    // Call once the store has opened the database. Reads its settings and its submitter, and
    // completes its family.ini.
    void DatabaseOpened(const std::string& directory);
    // Call before the store closes it. Records the last individual, and forgets the ditto slots.
    void DatabaseClosing();

    // Whom the settings ask to see first; 0 in an empty database, or without one.
    int32_t StartIndividual() const;
    // Saves the primary as that person, when the settings ask for the last one shown.
    void RecordLastIndividual();

    // These tell the user when the file cannot be written.
    bool SaveOptions() const;
    bool SaveFamilySettings() const;

    // Null for none.
    void SetView(WorkspaceView* view) { view_ = view; }
    void Send(const ViewMessage& message);
    ViewPosition Position() const;
    int32_t PrimaryRin() const { return Position().primaryRin; }
    int32_t CurrentRin() const { return Position().currentRin; }
    int32_t CurrentMrin() const { return Position().currentMrin; }

    // 0 when the slot is unset.
    int32_t DittoRin(DittoSlot slot) const { return dittoRins_[slot]; }
    void SetDittoRin(DittoSlot slot, int32_t number) { dittoRins_[slot] = number; }

    AppOptions options;
    NavigationHistory history;  // The pedigree view and the Family dialog both work on it.

private:
    std::string directory_;
    WorkspaceView* view_ = nullptr;
    int32_t rinWithoutView_ = 0;
    std::array<int32_t, 3> dittoRins_{};
};

// Stands around every modal command. Sending UM_GOTORIN inside it drops the selection, so the end
// of the bracket then has nothing to show again.
class ModalBracket {
public:
    explicit ModalBracket(Workspace& workspace, bool keepSelection = true) : workspace_(workspace) {
        workspace_.Send(UM_BEGINMODAL{keepSelection});
    }
    ModalBracket(const ModalBracket&) = delete;
    ModalBracket& operator=(const ModalBracket&) = delete;
    ~ModalBracket() { workspace_.Send(UM_ENDMODAL{}); }

private:
    Workspace& workspace_;
};

}  // namespace marrowfen
