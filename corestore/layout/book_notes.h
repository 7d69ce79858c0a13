// The paragraphs of a person's notes that a book tells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "corestore/layout/book_params.h"

namespace korveld {

struct NoteParagraph {
    size_t start;      // In the person's notes.
    std::string text;  // Never empty, and without the "!" that marks a source.
};

std::vector<NoteParagraph> WantedNoteParagraphs(int32_t rin, const BookParams& params);

}  // namespace korveld
