/*
 * Prints reports for the chart tests and fills their database with people. Print builds each job
 * from the fixture's options as they stand at the call, so a test sets them first and may change
 * them between two prints. The Add functions return the numbers by which later records are linked
 * to earlier ones.
 */
#include "tests/reports/charts/chart_test.h"

#include <random>

#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "reports/job/report_job.h"

namespace test {
namespace {

constexpr char kWidestName[] = "WWWWWWWWWWWWWWWW";

EventValue WidestEvent() {
    EventValue event = sample::Event(sample::Date(1699, 3, 22, QUAL_ABOUT));
    event.date.span = 1;
    for (auto& part : event.place) platform::SetField(part, kWidestName);
    return event;
}

}  // namespace

RecordedReport ChartTest::Print(marrowfen::ReportKind kind, const marrowfen::ReportParams& params,
                                platform::Size size, platform::Medium medium) {
    marrowfen::CReportJob job(kind, params, options);
    RecordedReport report = RecordSoundPages(job, size, medium);
    ExpectNoOverlaps(report);
    return report;
}

// The width must be at least 2: with one person there are no women to draw from, and the remainder
// below divides by zero.
int32_t ChartTest::AddInbredClan(int generations, int width, unsigned seed) {
    std::minstd_rand random(seed);
    std::vector<int32_t> marriages;
    int32_t last = 0;
    for (int generation = 0; generation < generations; ++generation) {
        std::vector<int32_t> bySex[2];
        for (int i = 0; i < width; ++i) {
            const std::string surname = {static_cast<char>('A' + random() % 26), 'x'};
            last = sample::AddPerson("Jo", surname, "MF"[i % 2], 1500 + 25 * generation);
            bySex[i % 2].push_back(last);
            if (!marriages.empty()) sample::AddChild(marriages[random() % marriages.size()], last);
        }
        // Not sooner, since the children above draw their parents from the couples of the
        // generation before.
        marriages.clear();
        // Of 30 people, 15 are men and 17 couples are made: couple 15 goes back to man 0, couples
        // 7 and 16 lack a husband, couple 8 a wife.
        for (int i = 0; i < width / 2 + 2; ++i) {
            const int32_t wife = i % 9 == 8 ? 0 : bySex[1][random() % bySex[1].size()];
            const int32_t husband = i % 9 == 7 ? 0 : bySex[0][i % bySex[0].size()];
            marriages.push_back(sample::AddMarriage(husband, wife));
        }
    }
    return last;
}

int32_t ChartTest::AddWidestPerson(char sex) {
    IndivRecord person = sample::Person("", kWidestName, sex);
    for (auto& given : person.given) platform::SetField(given, kWidestName);
    platform::SetField(person.title, kWidestName);
    platform::SetField(person.id, "WWWWWWWWWW");
    person.birth = person.death = WidestEvent();
    person.baptism.date = person.endowment.date = person.sealingToParents.date = sample::Date(1950);
    return sample::AddPerson(person);
}

int32_t ChartTest::AddWidestMarriage(int32_t husband, int32_t wife, int32_t child) {
    const int32_t mrin = sample::AddMarriage(husband, wife, {child}, WidestEvent());
    // The sealing is not among the arguments above, so the stored record is read back and updated.
    MarrRecord marriage = *korveld::ReadMarriage(mrin);
    marriage.sealing.date = sample::Date(1950);
    sample::Update(marriage);
    return mrin;
}

int32_t RinIn(const std::string& text) {
    // The first hyphen counts, so a surname with its own hyphen hides the number. A leading one,
    // as in "-- 101", gives 0.
    const size_t hyphen = text.find('-');
    return hyphen == std::string::npos || hyphen == 0 ? 0 : std::atoi(&text[hyphen + 1]);
}

}  // namespace test
