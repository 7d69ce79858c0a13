// Paragraphs of running notes text that begin with a tag, such as "BIRTH:".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corestore/korveld/notes.h"
#include "corestore/shared/notes_stream.h"

namespace korveld {

std::vector<std::string> TagsOf(const std::vector<NoteLine>& lines);

std::string TaggedParagraphs(std::string_view notes, std::string_view tag, bool withTag);

// The paragraphs of `replacement` take the places of those with the tag, one by one. The old ones
// left over are dropped, and the new ones left over go to the end.
std::string ReplaceTaggedParagraphs(std::string_view notes, std::string_view tag,
                                    std::string_view replacement);

// The first paragraph that begins with none of the tags, or null.
const char* SkipTaggedParagraphs(const char* notes, const NoteTagNode* tags);

}  // namespace korveld
