/*
 * Prints a report from the fixture's params and options and applies the layout checks to its
 * pages. Print records them through RecordSoundPages, then looks for texts that overlap and for
 * lines that run through a text. The records must be in the database before Print is called, and
 * the options may change between two calls. The makers of wide records fill fields with broad
 * letters to press the columns to their limits.
 */
#include "tests/reports/sheets/sheet_test.h"

#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "reports/job/report_job.h"

namespace test {
namespace {

// Printed as "Abt 28 May 1699/1700", the text that summary_test.cpp counts.
constexpr DateValue kWideDate = {1699, 5, 28, 1, QUAL_ABOUT};
constexpr char kWideWord[] = "Wwmmwwmmwwmmwwmm";

EventValue WideEvent() {
    EventValue event = {kWideDate};
    for (auto& part : event.place) platform::SetField(part, kWideWord);
    return event;
}

void MakeWide(OrdinanceValue& ordinance) {
    ordinance.date = sample::Date(1988, 5, 28, QUAL_ABOUT);
    platform::SetField(ordinance.temple, "WWWWW");
}

// Between the top of the capitals and the baseline.
bool Crosses(const DrawnLine& line, const DrawnText& drawn) {
    // Heights are negative down the page. With a font height of 200 and a top at -1000, a line
    // counts between -1040 and -1180, both excluded.
    const int em = drawn.font.height;
    return std::max(line.from.x, line.to.x) > drawn.box.left &&
           std::min(line.from.x, line.to.x) < drawn.box.right &&
           std::max(line.from.y, line.to.y) > drawn.box.top - em * 9 / 10 &&
           std::min(line.from.y, line.to.y) < drawn.box.top - em / 5;
}

void ExpectNoTextOnRules(const RecordedPage& page) {
    for (const DrawnText& drawn : page.texts) {
        const auto crosses = [&](const DrawnLine& line) { return Crosses(line, drawn); };
        // A lone "x" may share its place with a line, so it is exempt.
        const bool isTick = drawn.text == "x";
        EXPECT_TRUE(isTick || std::ranges::none_of(page.lines, crosses)) << drawn;
    }
}

}  // namespace

RecordedReport SheetTest::Print(marrowfen::ReportKind kind, platform::Size paper) {
    marrowfen::CReportJob job(kind, params, options);
    const RecordedReport report = RecordSoundPages(job, paper);
    ExpectNoOverlaps(report);
    for (const RecordedPage& page : report) ExpectNoTextOnRules(page);
    return report;
}

int32_t SheetTest::AddWidePerson(char sex) {
    IndivRecord person = sample::Person("", kWideWord, sex);
    for (auto& given : person.given) platform::SetField(given, kWideWord);
    platform::SetField(person.title, kWideWord);
    platform::SetField(person.id, "WWWWWWWWWW");
    person.birth = person.christening = person.death = person.burial = WideEvent();
    for (OrdinanceValue* ordinance :
         {&person.baptism, &person.endowment, &person.sealingToParents}) {
        MakeWide(*ordinance);
    }
    return sample::AddPerson(person);
}

int32_t SheetTest::AddWideMarriage(int32_t husband, int32_t wife) {
    // The sealing is set on a copy of the stored record, so Update has to write it back.
    MarrRecord marriage =
        *korveld::ReadMarriage(sample::AddMarriage(husband, wife, {}, WideEvent()));
    MakeWide(marriage.sealing);
    sample::Update(marriage);
    return marriage.mrin;
}

}  // namespace test
