// The one walk through an entry of a book: what it tells, in which order and with which gaps. The
// page computation, the painter and the text file all follow it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "corestore/layout/book_params.h"

namespace korveld {

// What stands to the left of a child's first line.
struct ChildLabel {
    uint32_t number;
    int ordinal;  // Among the children of all the entry's families.
    bool hasEntry;
};

// Prose is cut into lines. Every other kind is a single line, which the program puts into words.
// Heights are in units, and indents in thousandths of an inch from the left edge of the text.
struct Passage {
    enum class Kind { Prose, Reference, NotesHeading, Title, Generation, AppendixHeading };

    Kind kind = Kind::Prose;
    BookItem item = {};
    int32_t part = BOOKPART_TEXT;

    int32_t rin = 0;
    uint32_t number = 0;  // The generation, or the number before a name (0: none).
    bool isSpouse = false;
    std::optional<ChildLabel> label;

    std::string text;
    std::string namesAgainText;  // In place of the text once the couple is named again.
    size_t start = 0;            // Of the text within its part.
    int firstIndent = 0;
    int indent = 0;
    bool inNotesFont = false;

    int gapBefore = 0;  // Dropped at the top of a page.
    int roomNeeded = kUnitsPerLine;
    bool startsPage = false;

    // Where the book's records keep the page on which the passage begins, if they do.
    int32_t* pageNumber = nullptr;
};

// The node's entry, after the title and the generation heading where they are due.
std::vector<Passage> EntryPassages(int32_t node, const BookParams& params);

// What the node adds to the notes appendix, which may be nothing. Otherwise the appendix's heading
// comes first if it is still to be opened.
std::vector<Passage> AppendixPassages(int32_t node, const BookParams& params, bool opensAppendix);

}  // namespace korveld
