/*
 * Stores each text as a chain of blocks and recycles freed blocks through a list that starts in
 * block 1. Write begins a chain and Extend fills it, while written_ remembers its last block and
 * length so that more can be added without walking it. Before a block is reused or freed, uses_
 * tells who else leads to it.
 */
#include "corestore/records/notes_file.h"

#include <unordered_set>

namespace korveld {

NotesFile::Stream NotesFile::Read(int32_t head) const {
    Stream stream;
    std::unordered_set<int32_t> passed;
    for (int32_t block = head; block != 0; block = blocks_[block].next) {
        if (block == kFreeListBlock || !blocks_.Holds(block)) {
            stream.damage = kInvalidPointer;
        } else if (!passed.insert(block).second) {
            stream.damage = kEndlessLoop;
        }
        if (stream.damage) break;
        stream.bytes += BytesOf(blocks_[block].data);
    }
    return stream;
}

int32_t NotesFile::Write(std::string_view stream) {
    if (stream.empty()) return 0;
    const int32_t head = AddBlock();
    // Extend looks the chain up in this map, so the entry must come first.
    written_[head] = {head, 0};
    Extend(head, stream);
    return head;
}

std::optional<size_t> NotesFile::WrittenLength(int32_t head) const {
    const auto found = written_.find(head);
    if (found == written_.end()) return std::nullopt;
    return found->second.length;
}

void NotesFile::Extend(int32_t head, std::string_view more) {
    constexpr size_t kData = sizeof NotesBlock::data;
    if (more.empty()) return;
    Written& chain = written_.at(head);
    // Every block but the last is full.
    const size_t used = chain.length == 0 ? 0 : (chain.length - 1) % kData + 1;
    const auto fill = [&](int32_t block, size_t from) {
        const size_t copied = more.copy(blocks_.Edit(block).data + from, kData - from);
        more.remove_prefix(copied);
        chain.length += copied;
    };
    // A full last block takes nothing here, and the loop goes on in a new one.
    fill(chain.last, used);
    while (!more.empty()) {
        const int32_t block = AddBlock();
        blocks_.Edit(chain.last).next = block;
        chain.last = block;
        fill(block, 0);
    }
}

int32_t NotesFile::AddBlock() {
    // A file that was cut short may have lost even the block of the free list.
    if (!blocks_.Holds(kFreeListBlock)) blocks_.Append();
    int32_t block = blocks_[kFreeListBlock].next;
    if (block == 0) {
        block = blocks_.Append();
    } else {
        // A block that is on the free list and also in a live individual's notes is Disputed;
        // handing it out would overwrite those notes.
        if (UseOf(block) != Use::Free) throw StoreError(kInvalidPointer);
        blocks_.Edit(kFreeListBlock).next = blocks_[block].next;
        blocks_.Edit(block) = {};
    }
    UseOf(block) = Use::Text;
    return block;
}

// Counts the blocks that a text replacing this chain could fill: unused numbers, free blocks and
// the chain's own.
int64_t NotesFile::Room(int32_t head) const {
    int64_t room = MAX_RECORD_NUMBER - blocks_.Count();
    if (!blocks_.Holds(kFreeListBlock)) return room - 1;
    const auto count = [&room](int32_t) { ++room; };
    blocks_.Walk(blocks_[kFreeListBlock].next, &NotesBlock::next, count);
    blocks_.Walk(head, &NotesBlock::next, count);
    return room;
}

void NotesFile::FreeChain(int32_t head) {
    const std::vector<int32_t> chain = blocks_.Chain(head, &NotesBlock::next);
    if (chain.empty()) return;
    // A chain may be freed from any of its blocks.
    if (written_.erase(head) == 0) written_.clear();
    for (const int32_t block : chain) {
        Use& use = UseOf(block);
        // Unknown blocks pass, as no live individual leads to them. The file is edited only after
        // the whole chain has been checked.
        if (use == Use::Free || use == Use::Disputed) throw StoreError(kInvalidPointer);
        use = Use::Free;
    }
    blocks_.Edit(head) = {.next = blocks_[head].next};
    // Freeing the chain 5, 6 when the list holds 9 makes it 5, 6, 9. The old head must be read
    // before the next line replaces it.
    blocks_.Edit(chain.back()).next = blocks_[kFreeListBlock].next;
    blocks_.Edit(kFreeListBlock).next = head;
}

NotesFile::Use& NotesFile::UseOf(int32_t block) {
    if (uses_.empty()) Survey();
    return uses_[block];
}

void NotesFile::Survey() {
    uses_.assign(MAX_RECORD_NUMBER + 1, Use::Unknown);
    uses_[kFreeListBlock] = Use::Disputed;
    Mark(blocks_[kFreeListBlock].next, Use::Free);
    for (int32_t rin = 1; rin <= store_.individuals.Count(); ++rin) {
        if (store_.individuals.IsLive(rin)) Mark(store_.individuals[rin].notes, Use::Text);
    }
}

void NotesFile::Mark(int32_t head, Use use) {
    for (int32_t block = head; blocks_.Holds(block) && uses_[block] != Use::Disputed;
         block = blocks_[block].next) {
        // A second arrival, from another chain or round a loop, makes the block Disputed. The walk
        // stops at such blocks, so even a loop ends.
        uses_[block] = uses_[block] == Use::Unknown ? use : Use::Disputed;
    }
}

}  // namespace korveld
