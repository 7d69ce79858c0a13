#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corestore/records/record_store.h"

namespace korveld {

// The chains of the notes file and its free list. The calls that change them throw StoreError
// rather than touch a block that damage has put into two chains.
class NotesFile {
public:
    explicit NotesFile(RecordStore& store) : store_(store), blocks_(store.notes) {}

    struct Stream {
        std::string bytes;
        const char* damage = nullptr;  // The message, when the chain ended too soon.
    };

    Stream Read(int32_t head) const;
    // Returns the head of the new chain, 0 for an empty stream.
    int32_t Write(std::string_view stream);
    int32_t AddBlock();
    // How many blocks a new text could have in place of that chain: its own, the free ones and
    // those the file can still grow by.
    int64_t Room(int32_t head) const;
    // The next blocks to be added are these, in the same order.
    void FreeChain(int32_t head);

    // To be called when the files have changed by other means.
    void Forget() { uses_.clear(); }

private:
    enum class Use : uint8_t { Unknown, Free, Text, Disputed };

    Use& UseOf(int32_t block);
    void Survey();
    void Mark(int32_t head, Use use);

    RecordStore& store_;
    RecordFile<NotesBlock>& blocks_;
    std::vector<Use> uses_;  // By block number; surveyed when first needed.
};

}  // namespace korveld
