#include "gedcom/shared/line_output.h"

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "gedcom/shared/status_dialog.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/text.h"
#include "platform/volume.h"

namespace trelox {
namespace {

// The folder to write the next volume into, or nothing for Cancel.
std::optional<std::string> AskForNewDisk(const std::string& lastFolder) {
    return platform::AskForDisk("This disk is full.\nInsert a new disk and click OK to continue.",
                                TitleOf(Direction::Export), platform::Icon::Information,
                                lastFolder);
}

}  // namespace

LineOutput::LineOutput(std::string path, WhenFull whenFull, Breaks breaks)
    : path_(std::move(path)),
      folder_(platform::DirectoryOf(path_)),
      whenFull_(whenFull),
      breaks_(breaks) {
    if (Create(path_)) MeasureFreeSpace(path_);
}

bool LineOutput::WriteLine(std::initializer_list<std::string_view> pieces) {
    if (!Ok()) return false;
    line_.clear();
    for (const std::string_view piece : pieces) line_ += piece;
    if (breaks_ == Breaks::AsBlanks) platform::BlankControls(line_);
    if (breaks_ == Breaks::AsBlanksInUtf8) platform::BlankControlsInUtf8(line_);
    line_ += "\r\n";

    if (file_->Size() + line_.size() > freeBytes_) {
        if (!removable_ || whenFull_ == WhenFull::Stop) return Fail(ENOSPC);
        if (!Finish() || !ContinueOnNextDisk(line_.size())) return false;
    }
    return file_->Write(line_) || Fail(platform::LastError());
}

bool LineOutput::Finish() {
    if (!Ok()) return false;
    if (!file_->Finish()) return Fail(platform::LastError());
    file_.reset();
    return true;
}

void LineOutput::Withdraw() {
    file_.reset();
    if (volume_ > kFirstVolume) platform::RemoveFile(path_);
}

bool LineOutput::Create(std::string path) {
    volumePath_ = std::move(path);
    if (!file_.emplace(volumePath_, platform::FileWriter::Target::Output).Ok()) file_.reset();
    return Ok();
}

void LineOutput::MeasureFreeSpace(const std::string& where) {
    // A disk that cannot be measured shows that it is full by refusing a write.
    const platform::Volume disk =
        platform::VolumeOf(where).value_or(platform::Volume{.freeBytes = UINT64_MAX});
    freeBytes_ = disk.freeBytes;
    removable_ = disk.removable;
}

// Desktops mount each disk in a folder named after it, so the next one need not be where the last
// one was. A folder that is not there, or a disk without room for the line, is asked for again.
bool LineOutput::ContinueOnNextDisk(uint64_t bytes) {
    for (;;) {
        const std::optional<std::string> folder = AskForNewDisk(folder_);
        if (!folder) {
            platform::Warn("The export is not complete.\n\n" + Kept(volume_ + 1));
            return false;
        }
        if (!platform::DirectoryExists(*folder)) continue;
        folder_ = *folder;
        MeasureFreeSpace(folder_);
        if (bytes <= freeBytes_) break;
    }
    return Create(VolumePath(folder_, path_, ++volume_)) || Fail(platform::LastError());
}

// The volume that failed is never in place, and what had its name is as it was.
bool LineOutput::Fail(int error) {
    const std::string kept = Kept(volume_);
    file_.reset();
    if (error == ENOSPC || error == EDQUOT) {
        platform::Warn("Not enough disk space to complete.\n\n" + kept);
    } else if (error != platform::kRefused) {
        platform::Warn("Could not write file:\n\n" + platform::FileNameOf(volumePath_) + "\n\n" +
                       std::generic_category().message(error) + "\n\n" + kept);
    }
    return false;
}

// Tells what stays of the file when the volumes before `volume` are in place.
std::string LineOutput::Kept(int volume) const {
    if (volume > kFirstVolume) {
        return "The files on the disks so far, from " + platform::FileNameOf(path_) +
               " on, hold only its beginning.";
    }
    return file_ ? file_->WhatStays() : platform::WhatStaysAt(path_);
}

}  // namespace trelox
