/*
 * Keeps the settings in step with the open database and passes messages to the pedigree view.
 * Opening resets the family settings before loading, so that none carries over from the previous
 * database. Closing records the last individual shown while the directory is still known. With no
 * view attached, a RIN held here stands in for the position.
 */
#include "app/model/workspace.h"

#include "app/model/family.h"
#include "platform/host.h"

namespace marrowfen {
namespace {

bool WarnUnlessSaved(bool saved, const std::string& path) {
    if (!saved) platform::Warn("The settings could not be saved in\n" + path);
    return saved;
}

}  // namespace

void Workspace::DatabaseOpened(const std::string& directory) {
    directory_ = directory;
    DefaultFamilySettings(options);
    LoadFamilySettings(options, directory_);
    // This only adds keys with their defaults, so nothing is lost when it fails.
    (void)marrowfen::SaveFamilySettings(options, directory_);
    ReadSubmitter(options);
}

void Workspace::DatabaseClosing() {
    RecordLastIndividual();
    directory_.clear();
    rinWithoutView_ = 0;
    dittoRins_ = {};
}

int32_t Workspace::StartIndividual() const {
    if (!IsDatabaseOpen()) return 0;
    return NearestLiveRin(options.StartRinType == START_LOWEST ? 1 : options.StartRin);
}

void Workspace::RecordLastIndividual() {
    // Under START_CHOSEN the StartRin is the user's own choice, so only START_LAST_SHOWN may
    // overwrite it here.
    if (!IsDatabaseOpen() || options.StartRinType != START_LAST_SHOWN || PrimaryRin() == 0) return;
    options.StartRin = PrimaryRin();
    SaveFamilySettings();
}

bool Workspace::SaveOptions() const {
    return WarnUnlessSaved(marrowfen::SaveOptions(options), ProgramSettingsPath());
}

bool Workspace::SaveFamilySettings() const {
    return IsDatabaseOpen() && WarnUnlessSaved(marrowfen::SaveFamilySettings(options, directory_),
                                               FamilySettingsPath(directory_));
}

void Workspace::Send(const ViewMessage& message) {
    if (view_) return view_->Send(message);
    // Without a view only a move has any effect, and its RIN is kept as given, with no search for
    // a live individual.
    if (const auto* move = std::get_if<UM_GOTORIN>(&message)) {
        rinWithoutView_ = move->rin;
        if (move->resetHistory || move->rin == 0) history.Clear();
    }
}

ViewPosition Workspace::Position() const {
    if (view_) return view_->Position();
    return {.primaryRin = rinWithoutView_, .currentRin = rinWithoutView_};
}

}  // namespace marrowfen
