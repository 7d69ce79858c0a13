/*
 * Follows the free list and then the notes of each live person, marking every block it meets, so
 * that a block met twice or not at all stands out. All steps share the marks, so their order
 * matters: the free list claims its blocks first, the people's chains come next, and what is still
 * unmarked then is a stray. A repair cuts a chain after its last good block, clears a person's
 * link to notes, or hangs a stray on the end of the free list.
 */
#include "corestore/maintenance/checks.h"
#include "corestore/records/links.h"
#include "platform/text.h"

namespace korveld {
namespace {

bool IsLineEnd(char c) {
    return c == '\0' || c == '\1';
}

// The block's characters, with a line feed for each line end between them.
std::string TextOf(const NotesBlock& block) {
    std::string text;
    bool lineEnded = false;
    for (size_t at = 0; at < sizeof block.data; ++at) {
        const char c = block.data[at];
        if (IsLineEnd(c)) {
            // Line ends before the first character or after the last give nothing, and a run of
            // them gives one line feed: \1AB\0\0CD\0 becomes AB, a line feed and CD.
            lineEnded = !text.empty();
            continue;
        }
        // A joint byte at the end of the data has its NUL in the next block.
        const bool isJoint =
            IsJoint(c) && (at + 1 == sizeof block.data || IsLineEnd(block.data[at + 1]));
        if (isJoint) continue;
        if (std::exchange(lineEnded, false)) text += '\n';
        text += c;
    }
    return text;
}

class NotesCheck {
public:
    explicit NotesCheck(CheckRun& run)
        : run_(run),
          people_(run.store.individuals),
          blocks_(run.store.notes),
          marked_(blocks_.Count() + 1) {}

    void Run() {
        if (!blocks_.Holds(kFreeListBlock)) return;
        marked_[kFreeListBlock] = true;
        CheckFreeList();
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            run_.Step(rin);
            CheckNotesOf(rin);
        }
        for (int32_t block = kFreeListBlock + 1; block <= blocks_.Count(); ++block) {
            run_.Step(block);
            if (!marked_[block]) CheckStray(block);
        }
    }

private:
    int32_t HeadOf(int32_t rin) const {
        return people_.IsLive(rin) ? CheckLink(people_[rin].notes, blocks_) : 0;
    }

    // Freeing notes wipes their first block. So where the free list meets a first block that still
    // has its text, the list is wrong, and the person is not to lose the notes for it.
    void MarkHeadsWithText(bool mark) {
        for (int32_t rin = 1; rin <= people_.Count(); ++rin) {
            const int32_t head = HeadOf(rin);
            if (head > kFreeListBlock && blocks_[head].data[0] == '\1') marked_[head] = mark;
        }
    }

    void CheckFreeList() {
        if (blocks_[kFreeListBlock].next > blocks_.Count()) {
            if (run_.ReportError("Start of note file delete chain is out of range")) {
                blocks_.Edit(kFreeListBlock).next = 0;
            }
            return;
        }
        MarkHeadsWithText(true);
        lastFree_ = MarkChain(kFreeListBlock, "Note file delete chain",
                              [this](const std::string& text) { return run_.ReportError(text); });
        // The marks only stop the free list in front of such a head. Left in place, they would
        // make CheckNotesOf report each of these notes as cross linked.
        MarkHeadsWithText(false);
    }

    void CheckNotesOf(int32_t rin) {
        const int32_t head = HeadOf(rin);
        if (head == 0) return;
        const auto report = [&](const std::string& text) {
            return run_.ReportError(kRin, rin, text);
        };
        if (!marked_[head]) {
            MarkChain(head, "Note file chain", report);
        } else if (report("Note file chain is cross linked")) {
            // Where two people name the same head, the lower RIN has marked it first and keeps it;
            // the other loses the link, not the block.
            people_.Edit(rin).notes = 0;
        }
    }

    // Returns the last block that soundly belongs to the chain.
    int32_t MarkChain(int32_t first, const std::string& chain, auto report) {
        // The first block is marked without a test, so it must exist. A loop stops at its own
        // marks: when 5 leads to 8 and 8 back to 5, block 8 is reported as cross linked and a
        // repair ends the chain there.
        for (int32_t block = first;; block = blocks_[block].next) {
            marked_[block] = true;
            const int32_t next = blocks_[block].next;
            if (next == 0) return block;
            if (blocks_.Holds(next) && !marked_[next]) continue;
            if (report(chain + (blocks_.Holds(next) ? " is cross linked"
                                                    : " contains an out of range pointer"))) {
                blocks_.Edit(block).next = 0;
            }
            return block;
        }
    }

    void CheckStray(int32_t block) {
        std::string finding =
            platform::Format("Note record %d is not linked into any note chain", block);
        if (const std::string text = TextOf(blocks_[block]); !text.empty())
            finding += ":\n\n" + text;
        if (!run_.ReportError(std::move(finding))) return;
        // Strays are added singly, so the old link goes and the block becomes the new end: after a
        // last free block 6, strays 9 and 11 give 6, 9, 11.
        blocks_.Edit(block).next = 0;
        blocks_.Edit(std::exchange(lastFree_, block)).next = block;
    }

    CheckRun& run_;
    RecordFile<IndivFileRecord>& people_;
    RecordFile<NotesBlock>& blocks_;
    std::vector<bool> marked_;
    int32_t lastFree_ = kFreeListBlock;
};

}  // namespace

void CheckNotesChains(CheckRun& run) {
    NotesCheck(run).Run();
}

}  // namespace korveld
