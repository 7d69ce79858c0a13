/*
 * Builds an index file from the live individuals and decides where it is kept. The caller supplies
 * callbacks that make a sort record, compare two, take them back in order, and finally give the
 * bytes of the file. The sort runs under a progress dialog and must finish before the bytes are
 * asked for. If the file cannot be written beside the records, the same bytes go into a private
 * temporary file, so the caller still gets an open index, but one that the next open will not
 * find.
 */
#include "corestore/indexes/index_build.h"

#include <cerrno>

#include "corestore/korveld/indexes.h"
#include "corestore/shared/boundary.h"
#include "corestore/shared/work_files.h"
#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/text.h"

namespace korveld {
namespace {

// The order is that of the labels in RunSortDialog, because the values serve as row numbers there.
enum Row { kRecordsRow, kSortedRow, kMergedRow };

constexpr int32_t kRecordsPerReport = 50;

// Shows every fiftieth count only. Sort sets the exact total after each loop, since 120 records
// would otherwise stop at 100.
void ShowNowAndThen(platform::Progress& progress, Row row, int32_t count) {
    if (count % kRecordsPerReport == 0) progress.SetCount(row, count);
}

bool Sort(const RecordStore& store, const IndexBuild& build, platform::Progress& progress) {
    std::vector<int32_t> live;
    // RINs start at 1, and deleted individuals leave gaps. Collecting the live ones first gives
    // the total before any sorting begins.
    for (int32_t rin = 1; rin <= store.individuals.Count(); ++rin) {
        if (store.individuals.IsLive(rin)) live.push_back(rin);
    }
    progress.SetCount(kRecordsRow, std::ssize(live));
    progress.SetCount(kMergedRow, 0);

    SortEngine engine;
    const int32_t capacity = engine.SortOpen(build.recordSize, true, build.compare);
    // One buffer serves all the records. `key` is a view into it, so it shows the new key after
    // each call of `make`, and the buffer must not be resized while the loop runs.
    std::string record(build.recordSize, '\0');
    const std::string_view key = std::string_view(record).substr(build.keyOffset);
    int32_t count = 0;
    for (const int32_t rin : live) {
        ShowNowAndThen(progress, kSortedRow, count++);
        build.make(rin, record.data());
        if (!engine.SortAdd(record.data(), SortSlot(capacity, build.alphabet, key))) return false;
    }
    progress.SetCount(kSortedRow, count);

    count = 0;
    while (const void* next = engine.SortNext()) {
        ShowNowAndThen(progress, kMergedRow, count++);
        build.take(static_cast<const char*>(next));
    }
    progress.SetCount(kMergedRow, count);
    // SortNext gives null at the end and also gives nothing more after a failure, so only this
    // tells a full result from a broken one.
    return !engine.Failed();
}

// Under its usual name in a folder that is the user's alone and goes at once, so that nobody else
// can open the file.
platform::File KeepPrivately(std::string_view fileName, const std::string& bytes) {
    // Tries one temporary folder after another until the bytes are fully written. The open file
    // outlives its folder, whose name goes when `work` is destroyed. A closed file is returned
    // when no folder will do.
    for (const std::string& parent : platform::TemporaryDirectories()) {
        const platform::WorkDirectory work(parent);
        platform::File file =
            platform::File::Open(work.PathOf(fileName), platform::File::Mode::Fresh);
        if (file.IsOpen() && file.WriteAt(0, bytes)) return file;
    }
    return {};
}

int32_t RunSortDialog(const char* title, ProgressWork work, void* context) {
    return RunDialog({title, "", {"Records:", "Sorted:", "Merged:"}}, work, context);
}

}  // namespace

platform::File OpenIndex(const RecordStore& store, std::string_view fileName) {
    platform::File file = platform::File::Open(platform::FindFile(store.Directory(), fileName),
                                               platform::File::Mode::ReadWrite);
    // An index that others than the writers of the individuals file could change is closed again.
    // The caller then sees it as missing and builds a new one.
    if (file.IsOpen() &&
        platform::ReachBeyondWritersOf(file, platform::FindFile(store.Directory(), kIndivFile),
                                       platform::Reach::Write)) {
        file.Close();
    }
    return file;
}

platform::File BuildIndex(const RecordStore& store, const IndexBuild& build) {
    const auto sort = [&](platform::Progress& progress) { return Sort(store, build, progress); };
    // The sort fills what `contents` reads later, so after a failed sort nothing may be written.
    if (!RunUnder(build.dialog, sort)) {
        platform::Warn("Not enough room on disk", build.sortTitle);
        return {};
    }
    const std::string path = platform::FindFile(store.Directory(), build.fileName);
    // Those who may write the records may write their index, and nobody else.
    platform::FileWriter file(path, platform::FileWriter::Target::OwnFile,
                              platform::FindFile(store.Directory(), kIndivFile));
    if (!file.Ok()) {
        ReportOpenError(build.operation, build.fileLabel);
        // The records' folder may be read-only for this user. The index still works from a private
        // copy until it is closed.
        return KeepPrivately(build.fileName, build.contents());
    }
    if (file.Write(build.contents()) && file.Finish()) {
        // The writer has finished with the file, so it is opened anew for reading and for the
        // later updates in place.
        return platform::File::Open(path, platform::File::Mode::ReadWrite);
    }
    // Kept at once, before another call can replace it.
    const int error = platform::LastError();
    if (error == ENOSPC || error == EDQUOT) {
        platform::Warn("Not enough room on disk", build.sortTitle);
    } else if (error != platform::kRefused) {
        const bool refused = error == EACCES || error == EPERM;
        // Refused although the name exists: a folder can let users add files and yet not replace
        // those of others. Then the message names the owner, and the advice is to have that file
        // removed.
        const bool planted = refused && platform::NameIsTaken(path);
        const std::string whose =
            planted ? ", and the file there belongs to the account " + platform::OwnerName(path)
                    : "";
        const char* advice = planted   ? "Ask its owner, or the owner of the folder, to remove it."
                             : refused ? "Ask the owner of the folder to let you write in it."
                                       : "Check the disk, and try again.";
        platform::Warn(platform::Format("The index file\n%s\ncould not be written (%s)%s. Until "
                                        "it can be, the index is made again at each "
                                        "open.\n\n%s",
                                        path.c_str(), platform::LastErrorText().c_str(),
                                        whose.c_str(), advice),
                       build.sortTitle);
    }
    // Reached after each failed write, with or without a message. `contents` is called a second
    // time here and so has to give the same bytes again.
    return KeepPrivately(build.fileName, build.contents());
}

// Tells the index beside the records from a private copy of the same name, by comparing the whole
// path. A closed file is neither.
bool IsIndexFile(const RecordStore& store, std::string_view fileName, const platform::File& file) {
    return file.IsOpen() && file.Path() == platform::FindFile(store.Directory(), fileName);
}

}  // namespace korveld

// Hands back what the dialog returns for `work`; BuildIndex takes a function of this form as its
// `dialog`.
int32_t SORTDIALOGPROC(ProgressWork work, void* context) {
    return korveld::RunSortDialog("Alphabetic File Sort", work, context);
}

int32_t SORTMERGEDLGPROC(ProgressWork work, void* context) {
    return korveld::RunSortDialog("Merge Sort File", work, context);
}
