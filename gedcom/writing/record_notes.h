#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "corestore/shared/notes_stream.h"

namespace trelox {

// A paragraph of an individual's notes, in the lines in which it is stored.
struct NoteParagraph {
    std::vector<korveld::NoteLine> lines;  // At least one.
    // The first word in capitals, when that begins with "!"; else empty.
    std::string tag;
    // It holds somebody's address, telephone number or name as a contact.
    bool isContact = false;
};

// Throws when they cannot be read to their end.
std::vector<NoteParagraph> ReadNoteParagraphs(int32_t rin);

}  // namespace trelox
