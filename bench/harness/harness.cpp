/*
 * Runs the registered rows, prints a line for each and exits with 0 if all met their targets. Rows
 * objects fill the list before main starts. ReportRows then filters it, builds a full and a tenth
 * family once, and has Report judge each row by its best run. Work on a database happens in forked
 * children, which send back one number through a pipe; a child that ends without sending it marks
 * a failure. The parent thus never has a database open itself.
 */
#include "bench/harness/harness.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "corestore/korveld/database.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 3;
// Work that is linear in the database takes about 10 times as long on the full family as on the
// tenth, so this leaves some room, while quadratic work at about 100 times fails.
constexpr double kGrowthLimit = 15;

struct Figures {
    double milliseconds;
    double megabytes;
};

struct Family {
    sample::FamilySize size;
    std::string directory;
};

// A static inside a function is made at its first use. The Rows constructors run during static
// initialization, in no fixed order between source files, and would find a global vector perhaps
// not yet constructed.
std::vector<Row>& AllRows() {
    static std::vector<Row> rows;
    return rows;
}

std::optional<Figures> InOwnProcess(const std::function<double()>& work) {
    int channel[2];
    Require(::pipe(channel) == 0, "pipe");
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child must leave by _exit: returning would carry on with the parent's code, and exit
        // would run the handlers and static destructors inherited from it.
        const double result = work();
        ::_exit(::write(channel[1], &result, sizeof result) == sizeof result ? 0 : 1);
    }
    ::close(channel[1]);
    double result = 0;
    // The parent has just closed its own writing end. While that was open, a child that died
    // without an answer would leave this read waiting forever instead of at end of file.
    const bool answered = ::read(channel[0], &result, sizeof result) == sizeof result;
    ::close(channel[0]);
    rusage usage{};
    ::wait4(child, nullptr, 0, &usage);
    if (!answered) return std::nullopt;
    // Linux gives the peak in kilobytes, so 204,800 becomes 200.
    return Figures{result, static_cast<double>(usage.ru_maxrss) / 1024};
}

Family MakeFamily(sample::FamilySize size, const std::string& directory) {
    // The result is a dummy: its arrival is what tells the parent that each step succeeded.
    // Closing comes last, as the files are copied afterwards.
    const auto make = [&] {
        Require(platform::MakeDirectories(directory) && DLLCREATEDBFILE(directory.c_str()),
                "create");
        OpenFamily({size, directory});
        sample::BuildFamily({size});
        Require(DLLCLOSEDBFILE(), "close");
        return 0.0;
    };
    Require(InOwnProcess(make).has_value(), "make the family");
    return {size, directory};
}

// The copy keeps the file dates, so it opens as the original would, and is synced, so that the
// row does not pay for writing it.
void CopyDatabase(const std::string& from, const std::string& to) {
    // Copies the files directly in the directory, not those in subdirectories.
    fs::copy(from, to);
    for (const fs::directory_entry& file : fs::directory_iterator(from)) {
        const std::string copy = platform::JoinPath(to, file.path().filename().string());
        // Must follow the copying, which gives the file a new date.
        fs::last_write_time(copy, file.last_write_time());
        Require(platform::File::Open(copy, platform::File::Mode::Read).Sync(), "sync");
    }
}

// One failed run fails the row. The memory shown is that of the fastest run, which need not be the
// lowest of the three.
std::optional<Figures> BestRun(double (*measure)(const Setting&), const Family& family) {
    std::optional<Figures> best;
    for (int run = 0; run < kRuns; ++run) {
        const platform::WorkDirectory work(platform::DirectoryOf(family.directory));
        const Setting setting{family.size, work.PathOf("family"), work.PathOf("scratch")};
        CopyDatabase(family.directory, setting.database);
        fs::create_directory(setting.scratch);
        ::setenv("XDG_CONFIG_HOME", work.PathOf("config").c_str(), 1);
        // The child inherits the settings directory that was put into the environment above.
        const std::optional<Figures> figures = InOwnProcess([&] { return measure(setting); });
        if (!figures) return std::nullopt;
        if (!best || figures->milliseconds < best->milliseconds) best = figures;
    }
    return best;
}

// Prints the row's line and returns whether it met its targets.
bool Report(const Row& row, const Family& full, const Family& tenth) {
    const auto figures = BestRun(row.measure, full);
    // Without a second run the figures stand in for themselves, so growth is 1 and passes.
    const auto small = row.wholeDatabase ? BestRun(row.measure, tenth) : figures;
    const auto baseline = row.baseline ? BestRun(row.baseline, full) : figures;
    if (!figures || !small || !baseline) {
        std::printf("%-58s FAILED\n", row.name);
        return false;
    }
    // A baseline overrides targetMs: 40 ms with a factor of 1.5 allows 60.
    const double target = row.baseline ? baseline->milliseconds * row.factor : row.targetMs;
    const double growth = figures->milliseconds / small->milliseconds;
    const bool met = (target == 0 || figures->milliseconds <= target) && growth <= kGrowthLimit &&
                     (row.targetMegabytes == 0 || figures->megabytes <= row.targetMegabytes);

    const auto cell = [](bool shown, const char* format, double value) {
        return shown ? platform::Format(format, value) : "";
    };
    std::printf("%-58s %9.1f %9s %7s %7.0f %7s  %s\n", row.name, figures->milliseconds,
                cell(target > 0, "%.0f", target).c_str(),
                cell(row.wholeDatabase, "%.1fx", growth).c_str(), figures->megabytes,
                cell(row.targetMegabytes > 0, "%.0f", row.targetMegabytes).c_str(),
                met ? "ok" : "MISSED");
    return met;
}

bool ReportRows(std::string_view filter) {
    std::erase_if(AllRows(), [filter](const Row& row) {
        return std::string_view(row.name).find(filter) == std::string_view::npos;
    });
    // A filter that matches no row counts as success, and is answered before the costly families
    // are made.
    if (AllRows().empty()) return true;

    const platform::WorkDirectory work(fs::temp_directory_path());
    const Family full = MakeFamily(sample::kFullFamily, work.PathOf("full"));
    const Family tenth = MakeFamily(sample::kTenthFamily, work.PathOf("tenth"));
    std::printf("%-58s %9s %9s %7s %7s %7s\n", "", "ms", "target", "growth", "MB", "target");
    bool met = true;
    // Report comes first in the condition, so the remaining rows still run after one has missed.
    for (const Row& row : AllRows()) met = Report(row, full, tenth) && met;
    return met;
}

}  // namespace

Rows::Rows(std::initializer_list<Row> rows) {
    AllRows().insert(AllRows().end(), rows);
}

double Milliseconds(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// In a child this leaves the pipe empty, so the row shows as FAILED; in the parent it ends the
// whole benchmark. stderr is unbuffered, so the message gets out despite _exit.
void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "failed: %s\n", what);
    ::_exit(1);
}

void OpenFamily(const Setting& setting) {
    Require(DLLOPENDBFILE(setting.database.c_str()) == 1, "open the family");
}

}  // namespace bench

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return bench::ReportRows(argc > 1 ? argv[1] : "") ? 0 : 1;
}
