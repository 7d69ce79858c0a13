#include "corestore/pages/chart_index.h"

#include <algorithm>

#include "corestore/shared/queries.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr size_t kLettersOfSecondName = 2;

// "AVERY LEE MO" for Lee Mona Avery.
std::string SortKey(const IndivRecord& person) {
    using platform::FieldText;
    std::string key;
    for (std::string_view part : {FieldText(person.surname), FieldText(person.given[0]),
                                  FieldText(person.given[1]).substr(0, kLettersOfSecondName)}) {
        key.append(platform::AsciiUpper(part)).push_back(' ');
    }
    const auto bothBlank = [](char a, char b) { return a == ' ' && b == ' '; };
    key.erase(std::unique(key.begin(), key.end(), bothBlank), key.end());
    return key;
}

}  // namespace

void PedigreeIndex::Add(const PedIndexRec& record) {
    if (const auto person = ReadIndividual(record.rin)) {
        entries_.push_back({SortKey(*person), record});
    }
}

void PedigreeIndex::Sort() {
    std::ranges::stable_sort(entries_, {}, &Entry::key);
}

const PedIndexRec* PedigreeIndex::At(int32_t n) const {
    return n >= 0 && n < Count() ? &entries_[n].record : nullptr;
}

}  // namespace korveld
