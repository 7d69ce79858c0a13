// What each page of an individual summary holds, and how far down the page it stands.
//
// The page computation and the painter both ask SummaryLayout, so they cannot disagree.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "corestore/korveld/sheet_pages.h"
#include "corestore/layout/note_walker.h"

namespace korveld {

// From a heading to the first row or line under it.
inline constexpr int kSummaryMarriagesHeadHeight = 680;
inline constexpr int kSummaryNotesHeadHeight = 420;
inline constexpr int kSummaryRowHeight = 170;

struct SummaryContent {
    int marriagesTop = 0;  // The y of the heading.
    std::vector<int32_t> marriages;
    int notesTop = 0;
    std::vector<PrintedNoteLine> notes;
    std::optional<IndivPage> next;
};

class SummaryLayout {
public:
    // Notes are measured in the font selected on `dc`, whose page sets the room.
    SummaryLayout(int32_t rin, bool withNotes, const NoteTagNode* hiddenTags,
                  platform::DeviceContext& dc);

    SummaryContent ContentOf(const IndivPage& page) const;

private:
    // Returns the y at which the page goes on.
    int PlaceMarriages(const IndivPage& page, int top, SummaryContent& content) const;
    void PlaceNotes(const IndivPage& page, int top, SummaryContent& content) const;

    platform::DeviceContext& dc_;
    int bottom_;
    std::vector<int32_t> marriages_;
    std::optional<NoteWalker> notes_;
};

}  // namespace korveld
