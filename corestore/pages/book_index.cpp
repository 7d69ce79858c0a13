#include "corestore/pages/book_index.h"

#include <algorithm>
#include <tuple>

#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"

namespace korveld {
namespace {

// The surname, the first given name and two letters of the second, each in its column; then every
// run of blanks shrinks to one.
std::string NameKeyOf(const IndivRecord& person) {
    std::string key(NAME_KEY_LENGTH, ' ');
    platform::FieldText(person.surname).copy(&key[0], MAX_NAME_LENGTH);
    platform::FieldText(person.given[0]).copy(&key[MAX_NAME_LENGTH], MAX_NAME_LENGTH);
    platform::FieldText(person.given[1]).copy(&key[2 * MAX_NAME_LENGTH], 2);
    const auto surplus =
        std::ranges::unique(key, [](char a, char b) { return a == ' ' && b == ' '; });
    std::ranges::fill(surplus, ' ');
    return platform::AsciiUpper(key);
}

}  // namespace

void BookIndex::Add(const BookIndexRec& record, uint32_t number) {
    if (const auto person = ReadIndividual(record.rin)) {
        entries_.push_back({NameKeyOf(*person), number, record});
    }
}

void BookIndex::Sort() {
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
        return std::tie(entry.nameKey, entry.record.rin, entry.number);
    });
}

const BookIndexRec* BookIndex::Find(int32_t n) const {
    return n >= 0 && n < Count() ? &entries_[n].record : nullptr;
}

}  // namespace korveld
