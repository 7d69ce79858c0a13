// What the two index builds share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "corestore/records/record_store.h"
#include "corestore/shared/sort_engine.h"
#include "platform/c_interface.h"

namespace korveld {

struct IndexBuild {
    DialogProc dialog;
    std::string_view fileName;
    const char* sortTitle;  // These three name the index in messages.
    const char* operation;
    const char* fileLabel;

    size_t recordSize;
    size_t keyOffset;
    SortAlphabet alphabet;
    SortEngine::Compare compare;

    // Writes an individual's sort record.
    std::function<void(int32_t rin, char* record)> make;
    // Is given the records in order.
    std::function<void(const char* record)> take;
    // The whole file, once all records were taken.
    std::function<std::string()> contents;
};

// The index file that an earlier run left, open, when only those who may write the records could
// have written it; any other is not believed, and is made again.
platform::File OpenIndex(const RecordStore& store, std::string_view fileName);

// Sorts the live individuals and writes the index file, which is returned open. When the file
// cannot be written, the user is told, and the index is kept in a file of the user's alone, which
// no other name leads to, for as long as the database is open. Not open when the sort failed.
platform::File BuildIndex(const RecordStore& store, const IndexBuild& build);
// Whether the index is the file that the next open may take on.
bool IsIndexFile(const RecordStore& store, std::string_view fileName, const platform::File& file);

}  // namespace korveld
