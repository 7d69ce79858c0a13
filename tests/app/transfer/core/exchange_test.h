/*
 * Gives the import and export tests a workspace on an open database, with shortcuts that run a
 * transfer on the fixture's path and count the active records. A round trip exports, empties the
 * database, imports the same path and compares. The family text below serves as shared input.
 */
#pragma once

#include "app/model/workspace.h"
#include "app/transfer/core/export.h"
#include "app/transfer/core/import.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "tests/gedcom/transfer_test.h"

namespace test {

class ExchangeTest : public TransferTest {
protected:
    // The base class is constructed first, so directory is already set when it is read here.
    ExchangeTest() { workspace.DatabaseOpened(directory); }

    bool Import(marrowfen::ImportOptions options = {}) {
        return ImportGedcomFile(workspace, path, options);
    }

    // The text of the file.
    std::string Export(marrowfen::ExportRequest request = {{{marrowfen::EXPSEL_ALL}}}) {
        EXPECT_TRUE(ExportGedcomFile(workspace, path, request));
        return ReadText(path);
    }

    // The database is made anew in the same directory, so paths held by a test stay valid and
    // record numbers start from 1 again. It must be closed before its files are replaced.
    void EmptyDatabase() {
        DLLCLOSEDBFILE();
        ASSERT_EQ(DLLCREATEDBFILE(directory.c_str()), 1);
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    }

    static int32_t Individuals() { return DLLGETACTIVERECORDCOUNT(STORE_INDIV); }
    static int32_t Marriages() { return DLLGETACTIVERECORDCOUNT(STORE_MARR); }

    marrowfen::Workspace workspace;
};

// A couple with a child, which uses every kind of line that is imported.
inline constexpr char kSmallFamily[] = R"(0 @H@ INDI
1 NAME John Paul /Reed/
1 TITL Dr
1 SEX M
1 AFN 1A2B-3C
1 BIRT
2 DATE ABT 1750/51
2 PLAC Leeds, , Yorkshire
2 SOUR Parish book
3 CONT page 12
1 DEAT
2 DATE DEAD
1 BAPL 12 JAN 1900 SLAKE
1 FAMS @F@
0 @F@ FAM
1 HUSB @H@
1 WIFE @W@
1 CHIL @C@
2 SLGC
3 TEMP LOGAN
1 MARR
2 DATE NOT MARRIED
1 SLGS
2 DATE DNS/CAN
1 DIV Y
1 NOTE They met at the fair.
0 @W@ INDI
1 NAME Ann /Cole/
1 SEX F
1 CHR
2 DATE 3 15 1760
1 BURI
2 PLAC York
1 ENDL COMPLETED
0 @C@ INDI
1 NAME Tom /Reed/
1 SLGC BIC
1 NOTE Ill
1 FAMC @F@
)";

}  // namespace test
