/*
 * Times the store's basic work: filling a database, opening it, reading it through, building its
 * indexes and renaming a person. The filling rows create their database in the scratch directory,
 * and the others use the family that bench::OpenFamily opens. Except in Open, where it is the
 * thing measured, that opening stays outside the timed span.
 */
#include "bench/harness/harness.h"
#include "bench/sample/people.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"

namespace {

using bench::Milliseconds;
using bench::Require;
using bench::Setting;

constexpr double kMegabytes = 64;

double Store(const Setting& setting, int32_t orderedSurnames) {
    Require(DLLCREATEDBFILE(setting.scratch.c_str()) && DLLOPENDBFILE(setting.scratch.c_str()),
            "create");
    DLLSETALPHASYNC(0);
    const double time = Milliseconds([&] {
        // The seed is the same for both rows, and ordered surnames take no random draws, so the
        // two families differ in nothing but surnames.
        sample::BuildFamily({setting.size, 1, orderedSurnames});
    });
    Require(DLLGETACTIVERECORDCOUNT(STORE_INDIV) == setting.size.individuals &&
                DLLGETACTIVERECORDCOUNT(STORE_MARR) == setting.size.marriages,
            "counts");
    return time;
}

double StoreFamily(const Setting& setting) {
    return Store(setting, 0);
}

double StoreOrderedSurnames(const Setting& setting) {
    // With 65,000 individuals this is 50,000.
    return Store(setting, setting.size.individuals * 10 / 13);
}

double Open(const Setting& setting) {
    return Milliseconds([&] { bench::OpenFamily(setting); });
}

double ReadEveryone(const Setting& setting) {
    bench::OpenFamily(setting);
    return Milliseconds([&] {
        // The record also holds the place in the walk. Its RIN starts at 0, each read replaces it,
        // and the next call goes on from there.
        IndivRecord person{};
        while (DLLGETRECORD(person.rin, STORE_INDIV, &person, 1, NAV_NEXT, 1)) continue;
        // After the last read the RIN is still that of the last person, which equals the number of
        // individuals.
        Require(person.rin == setting.size.individuals, "read");
    });
}

void BuildAlpha() {
    Require(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST) == 1, "build");
}

double BuildAlphaIndex(const Setting& setting) {
    bench::OpenFamily(setting);
    return Milliseconds(BuildAlpha);
}

double BuildMatchIndex(const Setting& setting) {
    bench::OpenFamily(setting);
    return Milliseconds([] { Require(DLLGETMATCHRIN(1, 0) >= 0, "build"); });
}

double Rename(const Setting& setting) {
    bench::OpenFamily(setting);
    // Has the index in place beforehand, so that the timed span covers only the update and what
    // the index needs after it.
    BuildAlpha();
    IndivRecord person = korveld::ReadIndividual(1).value();
    platform::SetField(person.surname, "Zouche");
    return Milliseconds([&] {
        sample::Update(person);
        BuildAlpha();
    });
}

const bench::Rows kRows = {
    {"Store and link the family", 1200, true, kMegabytes, StoreFamily},
    {"Store it with 50,000 surnames in order", 0, true, kMegabytes, StoreOrderedSurnames,
     StoreFamily, 2},
    {"Open", 50, true, kMegabytes, Open},
    {"Read every individual", 100, true, kMegabytes, ReadEveryone},
    {"Build the alphabetical index", 200, true, kMegabytes, BuildAlphaIndex},
    {"Build the match index", 200, true, kMegabytes, BuildMatchIndex},
    {"Rename one person with upkeep on", 10, false, kMegabytes, Rename},
};

}  // namespace
