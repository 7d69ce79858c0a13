/*
 * Wraps the DLL calls that read records, relations and notes, so that callers get values they own.
 * A failed lookup comes back as an empty result and not as an error, so callers cannot tell it
 * from having nothing on file. Memory that the calls hand out is released here, after its contents
 * have been copied.
 */
#include "corestore/shared/queries.h"

#include <memory>

#include "corestore/korveld/notes.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"

namespace korveld {
namespace {

// `Record` must be the type that `store` holds, since the call fills it through a bare pointer.
// Any result but 1 counts as no record.
template <typename Record>
std::optional<Record> Read(int32_t n, int16_t store) {
    std::optional<Record> record(std::in_place);
    if (DLLGETRECORD(n, store, &*record, 0, NAV_EXACT, 0) != 1) record.reset();
    return record;
}

// The size comes from one relation and the numbers from another, because marriages are counted
// through REL_SPOUSES but listed through REL_MARRIAGES. If the listing fails, a partly filled list
// is dropped.
std::vector<int32_t> Related(int32_t n, int16_t counted, int16_t listed) {
    const int32_t count = DLLGETRELATIONCOUNT(n, counted, 0);
    if (count <= 0) return {};
    std::vector<int32_t> numbers(count);
    if (!DLLGETRELATION(n, listed, count, numbers.data())) numbers.clear();
    return numbers;
}

std::string Take(char* text) {
    // The returned string is made before `owner` goes out of scope, so the text is still there to
    // be copied.
    const std::unique_ptr<char, decltype(&DLLFREENOTES)> owner(text, DLLFREENOTES);
    return text ? text : "";
}

}  // namespace

std::optional<IndivRecord> ReadIndividual(int32_t rin) {
    return Read<IndivRecord>(rin, STORE_INDIV);
}

std::optional<MarrRecord> ReadMarriage(int32_t mrin) {
    return Read<MarrRecord>(mrin, STORE_MARR);
}

bool IsLiveIndividual(int32_t rin) {
    return rin > 0 && DLLGETRIN(rin, FILE_INDIV, NAV_EXACT) != 0;
}

Couple CoupleOf(int32_t mrin) {
    int32_t numbers[2] = {};
    if (!DLLGETRELATION(mrin, REL_SPOUSES, 2, numbers)) return {};
    return {numbers[0], numbers[1]};
}

Parents ParentsOf(int32_t rin) {
    // Entries that the call leaves unwritten stay 0.
    int32_t numbers[3] = {};
    if (!DLLGETRELATION(rin, REL_PARENTS, 3, numbers)) return {};
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<int32_t> MarriagesOf(int32_t rin) {
    std::vector<int32_t> marriages = Related(rin, REL_SPOUSES, REL_MARRIAGES);
    // Somebody whose sex was never set counts no marriages, yet their marriages name them: the
    // chain is read until it ends.
    if (!marriages.empty() || DLLGETSEX(rin) != '\0') return marriages;
    for (size_t room = 4;; room *= 2) {
        marriages.assign(room, 0);
        if (!DLLGETRELATION(rin, REL_MARRIAGES, static_cast<int32_t>(room), marriages.data())) {
            return {};
        }
        // A zero in the last place shows that the chain ended within the room given. Four
        // marriages fill the first four places, which looks the same as a list cut short, so they
        // are read again with room for eight.
        if (marriages.back() == 0) break;
    }
    // The unused places are still zero and are no marriages.
    std::erase(marriages, 0);
    return marriages;
}

std::vector<int32_t> ChildrenOf(int32_t mrin) {
    return Related(mrin, REL_CHILDREN, REL_CHILDREN);
}

std::string NotesOf(int32_t n, bool headGiven) {
    return Take(DLLGETNOTES(n, headGiven));
}

std::string TagNotesOf(int32_t n, const std::string& tag, bool headGiven) {
    return Take(DLLGETTAGNOTES(n, tag.c_str(), 0, headGiven));
}

std::vector<std::string> NoteTagsOf(int32_t n, bool headGiven) {
    // The owner frees the whole list through its head, so the nodes must not be freed one by one.
    const std::unique_ptr<NoteTagNode, decltype(&DLLFREENOTETAGS)> list(
        DLLGETNOTETAGS(n, headGiven), DLLFREENOTETAGS);
    std::vector<std::string> tags;
    for (const NoteTagNode* node = list.get(); node; node = node->next) {
        // Each tag is copied, in the order of the list and with repeats kept, so the result
        // outlives the nodes.
        tags.emplace_back(node->tag);
    }
    return tags;
}

}  // namespace korveld
