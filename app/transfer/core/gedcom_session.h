#pragma once

#include <string>

#include "gedcom/trelox.h"

namespace marrowfen {

// One transfer of the GEDCOM library, which is closed on every way out.
class CGedcomSession {
public:
    enum class Direction { Export, Import };

    CGedcomSession(const std::string& path, const std::string& databaseDirectory,
                   Direction direction)
        : open_(TRELOXOPENFILE(path.c_str(), databaseDirectory.c_str(),
                               direction == Direction::Import)) {}
    CGedcomSession(const CGedcomSession&) = delete;
    CGedcomSession& operator=(const CGedcomSession&) = delete;
    ~CGedcomSession() { Close(); }

    // When it is not, the user has been told why.
    bool IsOpen() const { return open_; }

    // False when an export's file is left incomplete.
    bool Close() {
        open_ = false;
        return TRELOXCLOSEFILE();
    }

private:
    bool open_;
};

}  // namespace marrowfen
