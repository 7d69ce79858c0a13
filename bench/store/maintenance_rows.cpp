/*
 * Times the checking, repair, backup and restoring of the database files. These operations tell
 * their outcome through the current platform::Host, so each runs under an AgreeableHost, which
 * agrees to every question and keeps the last text for comparison with the expected one. PlainCopy
 * needs no host and serves as the yardstick for the two copying rows.
 */
#include "bench/harness/harness.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/maintenance.h"
#include "corestore/korveld/records.h"
#include "platform/file.h"
#include "platform/host.h"
#include "platform/path.h"

namespace {

using bench::Milliseconds;
using bench::Require;
using bench::Setting;
using platform::JoinPath;

// Says Yes to everything, and remembers the last thing that it was shown.
class AgreeableHost : public platform::Host {
public:
    // The current host is fetched before this one is installed. The other way round, console_
    // would be this object, and OpenProgress would call itself without end.
    AgreeableHost() : console_(platform::CurrentHost()) { platform::InstallHost(this); }
    ~AgreeableHost() override { platform::InstallHost(nullptr); }

    platform::Answer Show(const platform::Message& message) override {
        last = message.text;
        return platform::Answer::Yes;
    }
    std::unique_ptr<platform::ProgressDisplay> OpenProgress(
        const platform::ProgressLayout& layout) override {
        return console_.OpenProgress(layout);
    }
    void ShowTextFile(const std::string& path) override {
        // Keeps the contents, not the path, so that TimeCheck can look at how a report ends.
        last = platform::ReadWholeFile(path).value();
    }
    void SetBusy(bool) override {}

    std::string last;

private:
    platform::Host& console_;
};

double TimeCheck(const Setting& setting, bool repair, const char* expected) {
    AgreeableHost host;
    const char* directory = setting.database.c_str();
    const std::string report = JoinPath(setting.scratch, "checkfix.rpt");
    const double time =
        Milliseconds([&] { DLLCHECKDBFILES(directory, directory, report.c_str(), repair, 0); });
    Require(host.last.ends_with(expected), expected);
    return time;
}

double Check(const Setting& setting) {
    bench::OpenFamily(setting);
    return TimeCheck(setting, false, "There were no errors reported.");
}

double Repair(const Setting& setting) {
    bench::OpenFamily(setting);
    // Gives the repair something to do: it must report one error fixed, while Check finds none in
    // the family as it stands.
    DLLSETNAME("Lef\xE8vre", 0);
    return TimeCheck(setting, true, "Total errors fixed: 1");
}

double PlainCopy(const Setting& setting) {
    return Milliseconds([&] {
        for (const platform::DirectoryEntry& entry : platform::ListDirectory(setting.database)) {
            if (!entry.name.ends_with("2.dat")) continue;
            const auto bytes = platform::ReadWholeFile(JoinPath(setting.database, entry.name));
            Require(platform::WriteWholeFile(JoinPath(setting.scratch, entry.name), bytes.value()),
                    "copy");
        }
    });
}

double Backup(const Setting& setting) {
    AgreeableHost host;
    bench::OpenFamily(setting);
    const double time =
        Milliseconds([&] { DLLBACKUPDBFILES(setting.scratch.c_str(), setting.database.c_str()); });
    Require(host.last == "Backup complete", "back up");
    return time;
}

double Restore(const Setting& setting) {
    // Fills the scratch directory with the backup to be restored, outside the timed span.
    Backup(setting);
    // Must come after Backup, whose own host installs nullptr on leaving and would put this one
    // out of place.
    AgreeableHost host;
    const double time =
        Milliseconds([&] { DLLRESTOREDBFILES(setting.database.c_str(), setting.scratch.c_str()); });
    Require(host.last == "Restore complete", "restore");
    return time;
}

// The last two rows have no fixed target but three times PlainCopy: if that takes 200 ms, they may
// take 600.
const bench::Rows kRows = {
    {"Check", 500, true, 0, Check},
    {"Repair with a names rebuild", 1500, true, 0, Repair},
    {"Backup (target: three plain synced copies)", 0, true, 0, Backup, PlainCopy, 3},
    {"Restore (target: three plain synced copies)", 0, true, 0, Restore, PlainCopy, 3},
};

}  // namespace
