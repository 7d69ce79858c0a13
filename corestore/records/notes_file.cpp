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
    int32_t head = 0;
    for (int32_t last = 0; !stream.empty();) {
        const int32_t block = AddBlock();
        if (last == 0) {
            head = block;
        } else {
            blocks_.Edit(last).next = block;
        }
        stream.remove_prefix(stream.copy(blocks_.Edit(block).data, sizeof NotesBlock::data));
        last = block;
    }
    return head;
}

int32_t NotesFile::AddBlock() {
    // A file that was cut short may have lost even the block of the free list.
    if (!blocks_.Holds(kFreeListBlock)) blocks_.Append();
    int32_t block = blocks_[kFreeListBlock].next;
    if (block == 0) {
        block = blocks_.Append();
    } else {
        if (UseOf(block) != Use::Free) throw StoreError(kInvalidPointer);
        blocks_.Edit(kFreeListBlock).next = blocks_[block].next;
        blocks_.Edit(block) = {};
    }
    UseOf(block) = Use::Text;
    return block;
}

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
    for (const int32_t block : chain) {
        Use& use = UseOf(block);
        if (use == Use::Free || use == Use::Disputed) throw StoreError(kInvalidPointer);
        use = Use::Free;
    }
    blocks_.Edit(head) = {.next = blocks_[head].next};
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
        uses_[block] = uses_[block] == Use::Unknown ? use : Use::Disputed;
    }
}

}  // namespace korveld
