#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "gedcom/shared/volumes.h"
#include "platform/file.h"

namespace trelox {

// A new text file with CR LF line ends, which never takes more than its disk has free. Each volume
// takes its place when it is finished, and not before. The first failure is told to the user, with
// what stays of the file, and sticks.
class LineOutput {
public:
    // What happens when a removable disk is full.
    enum class WhenFull { Stop, AskForNextDisk };

    // What a control character but the tab inside a line becomes. A CR, LF or NUL in a GEDCOM file
    // would begin a line of its own, and the others are not text there; only a damaged or crafted
    // database, or one stored before fields refused them, holds one: there each is a blank.
    // AsBlanks takes the lines as stored text, AsBlanksInUtf8 as UTF-8.
    enum class Breaks { AsTheyAre, AsBlanks, AsBlanksInUtf8 };

    // The caller tells the user when the result is not Ok.
    LineOutput(std::string path, WhenFull whenFull, Breaks breaks = Breaks::AsTheyAre);

    bool Ok() const { return file_.has_value(); }
    const std::string& Path() const { return path_; }

    // The pieces make one line.
    bool WriteLine(std::initializer_list<std::string_view> pieces);
    // True when every line is on disk.
    bool Finish();
    // Gives up the volume that is being written, which leaves whatever had its name as it was.
    void Abandon() { file_.reset(); }
    // The same, and the first volume goes too when it is already in place.
    void Withdraw();

private:
    bool Create(std::string path);
    void MeasureFreeSpace(const std::string& where);
    bool ContinueOnNextDisk(uint64_t bytes);
    bool Fail(int error);
    std::string Kept(int volume) const;

    std::string path_;
    std::string folder_;  // Of the volume that is being written.
    WhenFull whenFull_;
    Breaks breaks_;
    int volume_ = kFirstVolume;
    std::string volumePath_;
    std::optional<platform::FileWriter> file_;
    uint64_t freeBytes_ = 0;  // Before the first line of this volume.
    bool removable_ = false;
    std::string line_;
};

}  // namespace trelox
