#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // The length of the stream of a chain that Write wrote since the files last changed by other
    // means; none for any other chain.
    std::optional<size_t> WrittenLength(int32_t head) const;
    // Adds to the stream of such a chain. Its blocks end as Write would have left them, had it
    // written the longer stream in place of the freed chain.
    void Extend(int32_t head, std::string_view more);

    // To be called when the files have changed by other means.
    void Forget() {
        uses_.clear();
        written_.clear();
    }

private:
    enum class Use : uint8_t { Unknown, Free, Text, Disputed };

    Use& UseOf(int32_t block);
    void Survey();
    void Mark(int32_t head, Use use);

    RecordStore& store_;
    RecordFile<NotesBlock>& blocks_;
    std::vector<Use> uses_;  // By block number; surveyed when first needed.
    struct Written {
        int32_t last;   // Block.
        size_t length;  // Of the stream.
    };
    std::unordered_map<int32_t, Written> written_;  // By head.
};

}  // namespace korveld
