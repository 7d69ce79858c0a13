#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/reading/character_set.h"
#include "gedcom/reading/gedcom_line.h"
#include "gedcom/reading/line_input.h"
#include "gedcom/shared/volumes.h"

namespace trelox {

// The lines of a GEDCOM file through all of its volumes, which the user is asked for. Blank lines
// are counted and passed over, and a CONC line is joined to the line that it continues.
class GedcomSource {
public:
    struct Position {
        int volume = kFirstVolume;
        uint64_t offset = 0;
        int64_t linesBefore = 0;
    };

    explicit GedcomSource(std::string path);
    // A reading of the import's file of its own, from that volume on, in the import's character
    // set, which asks for no disk: it goes on into a later volume only where the import has found
    // it, or beside the one before. A small buffer suits reads here and there.
    GedcomSource(const GedcomSource& import, int volume, size_t bufferSize);

    bool IsOpen() const { return input_.IsOpen(); }
    const std::string& Path() const { return path_; }
    // Where the volume was found; for one not yet read, where the volume being read is.
    const std::string& FolderOf(int volume) const;
    bool HadByteOrderMark() const { return input_.HadByteOrderMark(); }
    int Volume() const { return volume_; }
    bool StartsAsUtf16() { return input_.StartsAsUtf16(); }
    // Shared by every reading of the file. It applies from the next line read on.
    CharacterSetChoice& Choice() const { return *characterSet_; }
    std::shared_ptr<CharacterSetChoice> SharedChoice() const { return characterSet_; }
    // GEDCOM 5 has every "@" of a text doubled, as other programs write it; GEDCOM 7, and our own
    // export, only one that begins a value. From the next line read on.
    void UndoubleEveryAtSign(bool every) { undoublesEvery_ = every; }

    // Reads the first line. False unless it is the start of a header.
    bool ReadHead();
    // Moves to the next line. False after the trailer, and when the import has stopped.
    bool Advance();
    // The same, but false at the end of the volume; unless, to see whether a CONC stands at the top
    // of the next, the line before has gone on into it.
    bool AdvanceInVolume();
    // Makes the next Advance stay on this line.
    void Unread() { unread_ = true; }

    const GedcomLine& Line() const { return line_; }
    Position LinePosition() const { return linePosition_; }
    // The next Advance reads the line at that position.
    void Seek(Position position);

    // Nothing more is read: the user quit, or the rest of the file cannot be had.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }
    // A reading of its own came to the end of a volume whose next it could not open.
    bool MissedVolume() const { return missedVolume_; }

private:
    // Of a line read in full, as much as LineInput keeps, and how long it was.
    struct ReadText {
        std::string text;
        uint64_t length = 0;
    };

    bool ReadNonBlank(ReadText& read, Position& position);
    bool TakeNextLine();
    bool ReadAhead();
    bool JoinContinuations();
    bool MoveToNextVolume();
    void AskForVolume(int volume);
    void OpenFoundVolume(int volume);
    void TakeLine(std::string_view whole, std::string_view listed);
    void UndoubleAtSigns(std::string_view listed);

    std::string path_;
    LineInput input_;
    size_t bufferSize_ = LineInput::kBufferSize;
    int volume_ = kFirstVolume;
    const GedcomSource* import_ = nullptr;  // For a reading of its own.
    bool missedVolume_ = false;
    std::map<int, std::string> folders_;
    std::shared_ptr<CharacterSetChoice> characterSet_;
    int64_t lineCount_ = 0;
    ReadText text_;
    std::string joined_;  // With its continuations: as stored, and as listed.
    std::string listed_;
    uint64_t joinedLength_ = 0;  // Of all that is listed, were none of it cut.
    bool joinedCut_ = false;
    std::string stored_;
    bool undoublesEvery_ = false;
    std::string undoubled_;
    GedcomLine line_;
    Position linePosition_;
    // The line after, read to see whether it continues this one.
    ReadText next_;
    Position nextPosition_;
    bool hasNext_ = false;
    bool unread_ = false;
    bool afterTrailer_ = false;
    bool stopped_ = false;
};

// The values of the lines that a line was joined from: its own, then each continuation's. Where a
// character set has changed their lengths, the whole value alone.
std::vector<std::string_view> JoinedValues(const GedcomLine& line);

}  // namespace trelox
