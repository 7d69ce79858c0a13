#include <algorithm>
#include <optional>

#include "corestore/maintenance/checks.h"
#include "platform/text.h"

namespace korveld {
namespace {

// How many records the file is to have; nothing when the user will not say.
std::optional<int32_t> AgreeOnCount(RecordFileBase& file) {
    const int64_t byHeader = file.HeaderCount();
    // What the file can hold of what its length tells.
    const int32_t byLength = file.CountByLength();
    const auto told = std::max<int64_t>(file.SavedLength() / file.RecordSize(), 1) - 1;
    const std::string sizes = platform::Format(
        "File: %s\n\nHeader size indicates there are %ld record(s).\nFile size indicates there are "
        "%ld record(s).\n\n",
        file.File().Path().c_str(), byHeader, told);
    const auto outcome = [](int64_t count) {
        return platform::Format("The adjusted file will contain %ld record(s).", count);
    };
    if (byHeader >= byLength) {
        platform::Inform(sizes + outcome(byLength), "Marrowfen");
        return byLength;
    }
    // No cuts records off, so closing the box must not count as No. A length beyond what the
    // file can hold is damage: Yes would fill the file with blank records.
    const platform::Answer answer = platform::CurrentHost().Show(
        {sizes + "Adjust file header to match file size?\n\nYES - " + outcome(byLength) +
             "\nNO - " + outcome(byHeader),
         "Marrowfen", platform::Icon::Question, platform::Buttons::YesNoCancel, told > byLength});
    if (answer == platform::Answer::Cancel) return std::nullopt;
    return answer == platform::Answer::Yes ? byLength : file.Count();
}

bool RepairSize(RecordFileBase& file) {
    const std::optional<int32_t> count = AgreeOnCount(file);
    if (!count) return false;
    platform::HeldRefusal refusal;
    if (file.Resize(*count)) return true;
    ReportWriteFailure(refusal);
    return false;
}

}  // namespace

bool CheckFileSizes(RecordStore& store, bool repair,
                    const std::function<void(const std::string&, bool)>& report) {
    const std::pair<RecordFileBase*, std::string> files[] = {{&store.individuals, "Individual"},
                                                             {&store.names, "Names"},
                                                             {&store.marriages, "Marriage"},
                                                             {&store.notes, "Notes"}};
    for (const auto& [file, label] : files) {
        if (file->CheckHeaderSize()) continue;
        const bool fixed = repair && RepairSize(*file);
        report(label + " header size does not match actual file size", fixed);
        if (repair && !fixed) return false;
    }
    return true;
}

}  // namespace korveld
