#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gedcom/reading/character_set.h"
#include "gedcom/reading/gedcom_line.h"
#include "gedcom/shared/line_output.h"

namespace trelox {

// The record in which a line stands. Lines of the header stand in none.
struct RecordNumber {
    enum class Kind { None, Individual, Family };

    Kind kind = Kind::None;
    int32_t number = 0;
};

// A line that could not be taken, or not whole.
struct LogEntry {
    const GedcomLine& line;
    RecordNumber record;
    std::optional<std::string_view> context;  // The tag of the event under which it stands.

    // The entry as a paragraph of the record's notes.
    std::string AsNote() const;
};

// "17,825,792", as the listing gives a count.
std::string Grouped(uint64_t number);

// The listing of an import.
class GedcomImportLog {
public:
    static std::string PathFor(const std::string& gedcomPath, const std::string& directory);

    explicit GedcomImportLog(std::string path);

    // False when the file could not be created, and after a write that failed.
    bool Ok() const { return output_.Ok(); }

    // Lines are quoted in UTF-8, from the character set that the file is read in.
    void QuoteIn(std::shared_ptr<const CharacterSetChoice> characterSet) {
        characterSet_ = std::move(characterSet);
    }

    // The texts in UTF-8. Without a character set, the listing does not name one.
    void WriteHeader(std::string_view gedcomName, std::string_view source,
                     std::string_view characterSet);
    void Write(const LogEntry& entry);
    // A line of the listing's own, about what was left out.
    void WriteText(std::string_view text);
    // A paragraph of the listing's own that tells how the file was read.
    void WriteNotice(std::string_view text);
    // Finishes the file and opens the text viewer on it.
    void Show();

private:
    LineOutput output_;
    std::shared_ptr<const CharacterSetChoice> characterSet_;
    bool leftOut_ = false;
};

}  // namespace trelox
