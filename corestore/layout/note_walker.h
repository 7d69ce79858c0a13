// A person's notes as the lines of a family group record or an individual summary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corestore/korveld/notes.h"
#include "platform/device_context.h"

namespace korveld {

inline constexpr platform::Font kNoteFont = {platform::Face::TimesNewRoman, 120, 500};
inline constexpr int kNoteLineWidth = 7010;
inline constexpr int kNoteLineHeight = 140;

// Which paragraphs are printed.
struct NoteFilter {
    bool sourcesOnly = false;
    const NoteTagNode* hiddenTags = nullptr;
};

struct PrintedNoteLine {
    std::string text;  // Empty between two paragraphs.
    bool startsParagraph = false;
};

struct TakenNoteLines {
    std::vector<PrintedNoteLine> lines;
    std::optional<int32_t> resume;  // For the next page; none when the notes have ended.
};

class NoteWalker {
public:
    NoteWalker(int32_t rin, const NoteFilter& filter);

    bool IsEmpty() const { return start_ == kEnd; }

    // At most `budget` lines, measured in the selected font. `resume` is 0 for the beginning of the
    // notes, or what the previous page gave.
    TakenNoteLines TakeNoteLines(int32_t resume, int budget, platform::DeviceContext& dc) const;

private:
    static constexpr size_t kEnd = std::string::npos;

    size_t WantedParagraphFrom(size_t paragraph) const;
    bool StartsParagraph(size_t offset) const;
    std::string_view Rest(size_t offset) const { return std::string_view(text_).substr(offset); }

    std::string text_;
    NoteFilter filter_;
    size_t start_;
};

}  // namespace korveld
