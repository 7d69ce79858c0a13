#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gedcom/trelox.h"
#include "tests/support/database_test.h"

namespace test {

// GEDCOM files in the scratch directory, and what the listing says about them.
class TransferTest : public DatabaseTest {
protected:
    TransferTest() {
        TRELOXSETNOTESOPT(NOTESEL_ALL, NOTESOPT_NOTES);
        TRELOXSETNOTESOPT(0, NOTESOPT_LOGTONOTES);
        TRELOXSETNOTESOPT(1, NOTESOPT_CONTACTLINES);
        TRELOXSETEXPTYPE(EXPTYPE_STANDARD, EXPOPT_TYPE);
        TRELOXSETEXPTYPE(0, EXPOPT_TAGGEDNOTES);
    }
    ~TransferTest() override { TRELOXCLOSEFILE(); }

    // The first of the records stands on line 2.
    void WriteRecords(const std::string& records) const {
        WriteFile(path, "0 HEAD\n" + records + "0 TRLR\n");
    }

    // With LF for each CR LF. Any other line end fails the test.
    static std::string ReadText(const std::string& file) {
        std::string text = ReadFile(file);
        const auto lines = std::ranges::count(text, '\n');
        EXPECT_EQ(std::erase(text, '\r'), static_cast<size_t>(lines)) << file;
        return text;
    }

    std::string Listing() const { return ReadText(DatabaseFile("tree.lst")); }

    std::vector<int> ListedLines() const {
        constexpr std::string_view kEntry = "\nGEDCOM line ";
        const std::string listing = Listing();
        std::vector<int> numbers;
        for (size_t at = 0; (at = listing.find(kEntry, at)) != std::string::npos;) {
            at += kEntry.size();
            numbers.push_back(std::atoi(listing.c_str() + at));
        }
        return numbers;
    }

    std::string path = PathOf("tree.ged");
};

}  // namespace test
