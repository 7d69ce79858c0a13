#include "gedcom/reading/gedcom_source.h"

#include <utility>

#include "gedcom/shared/status_dialog.h"
#include "platform/host.h"
#include "platform/path.h"

namespace trelox {
namespace {

// With nobody there to answer, every request for a disk is cancelled and every quit declined.
constexpr int kMaxCancelledRequests = 5;

// NULs and the end-of-file byte pad some files after their trailer.
bool IsBlank(std::string_view text) {
    using namespace std::string_view_literals;
    return text.find_first_not_of(" \t\x1A\0"sv) == std::string_view::npos;
}

bool AskForDisk(const std::string& name) {
    return platform::MayProceed("Insert disk with file:\n\n" + name, platform::Icon::Information,
                                TitleOf(Direction::Import));
}

void WarnOfFile(const char* problem, const std::string& path) {
    platform::Warn(problem + platform::FileNameOf(path), TitleOf(Direction::Import));
}

}  // namespace

GedcomSource::GedcomSource(std::string path) : path_(std::move(path)), input_(path_) {}

bool GedcomSource::ReadHead() {
    return AdvanceInVolume() && line_.BeginsRecord() && line_.tag == "HEAD";
}

bool GedcomSource::Advance() {
    while (!stopped_) {
        if (std::exchange(unread_, false) || AdvanceInVolume()) return true;
        if (stopped_ || afterTrailer_) break;
        AskForVolume(volume_ + 1);
    }
    return false;
}

void GedcomSource::Seek(Position position) {
    if (stopped_) return;
    unread_ = false;
    afterTrailer_ = false;
    lineCount_ = position.linesBefore;
    if (position.volume != volume_) AskForVolume(position.volume);
    input_.Seek(position.offset);
}

bool GedcomSource::AdvanceInVolume() {
    do {
        linePosition_ = {volume_, input_.Offset(), lineCount_};
        if (!input_.ReadLine(text_)) {
            stopped_ = input_.Failed();
            if (stopped_) WarnOfFile("Could not read file:\n\n", VolumePath(path_, volume_));
            return false;
        }
        ++lineCount_;
    } while (IsBlank(text_));

    line_ = ParseLine(lineCount_, text_);
    if (line_.BeginsRecord()) afterTrailer_ = line_.IsTrailer();
    return true;
}

void GedcomSource::AskForVolume(int volume) {
    // A disk cannot be taken out while a file on it is open.
    input_ = {};
    for (int cancelled = 0; cancelled < kMaxCancelledRequests;) {
        if (!AskForDisk(platform::FileNameOf(VolumePath(path_, volume)))) {
            if (ConfirmQuit(Direction::Import)) break;
            ++cancelled;
        }
        const std::string path = VolumePath(path_, volume);
        input_ = LineInput(path);
        if (input_.IsOpen()) {
            volume_ = volume;
            return;
        }
        WarnOfFile("Could not open file:\n\n", path);
    }
    Stop();
}

}  // namespace trelox
