#pragma once

#include <gmock/gmock.h>

#include "app/model/options.h"
#include "reports/job/report_job.h"
#include "tests/reports/support/recorded_report.h"
#include "tests/support/database_test.h"

namespace test {

class BookTest : public DatabaseTest {
protected:
    RecordedReport Print(marrowfen::ReportKind kind, int32_t startRin,
                         platform::Size size = kLetter) {
        marrowfen::CReportJob job(kind, {.startRin = startRin}, options);
        return RecordSoundPages(job, size);
    }

    marrowfen::AppOptions options;
};

// Adam's grandchildren Carl and Dora are cousins, and the parents of Erik, who has a daughter.
class CousinsBookTest : public BookTest {
protected:
    CousinsBookTest() {
        using namespace sample;
        const int32_t bo = AddPerson("Bo", "Berg", 'M');
        const int32_t britt = AddPerson("Britt", "Berg", 'F');
        const int32_t carl = AddPerson("Carl", "Berg", 'M');
        const int32_t dora = AddPerson("Dora", "Ek", 'F');
        const int32_t eva = AddPerson("Eva", "Berg", 'F');
        const int32_t sam = AddPerson("Sam", "Berg", 'M');
        AddMarriage(adam, eva, {bo, sam});
        AddMarriage(adam, 0, {britt});
        AddMarriage(sam, AddPerson("Ulla", "Ny", 'F'));
        AddMarriage(bo, 0, {carl});
        AddMarriage(0, britt, {dora});
        AddMarriage(carl, dora, {erik});
        AddMarriage(erik, 0, {AddPerson("Frida", "Berg", 'F')});
        SetNotes(adam, "A smith.\r\n\r\n!Parish book\r\n\r\nMailAddress:\r\n1 Hidden Road");
        SetNotes(eva, "From Malm\xF6.");
        options.CapSurname = false;
        options.SuppressRINBk = true;
        options.SuppressMRINBk = true;
    }

    const int32_t adam = sample::AddPerson("Adam", "Berg", 'M', 1800);
    const int32_t erik = sample::AddPerson("Erik", "Berg", 'M');
};

}  // namespace test
