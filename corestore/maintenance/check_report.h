#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"

namespace korveld {

inline constexpr char kCheckFailedTitle[] = "CHECK/REPAIR FAILED";

// The report file of Check/Repair. A call that fails has told the user.
class CheckReport {
public:
    enum class Outcome {
        Found,
        Fixed,
        FixedWithoutMark,  // Counted as fixed, though its entry does not say so.
    };

    [[nodiscard]] bool Create(const std::string& path, const std::string& directory);

    // Writes an entry for each finding, in stored text.
    [[nodiscard]] bool Add(const std::vector<std::string>& findings, Outcome outcome);
    // Takes the entries of the last Add out again.
    void Withdraw();
    [[nodiscard]] bool WriteTotals(bool repair);

    bool IsEmpty() const { return written_.reported == 0; }
    // A report without findings is removed.
    bool Close();

private:
    struct Extent {
        uint64_t bytes = 0;
        size_t reported = 0;
        size_t fixed = 0;
    };

    bool WriteReportText(std::string_view text);

    std::optional<platform::FileWriter> file_;
    Extent written_;
    Extent beforeLastAdd_;
};

}  // namespace korveld
