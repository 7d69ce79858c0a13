// How the text of a GEDCOM file is written. Stored text is Windows-1252, a byte a character.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace trelox {

enum class CharacterSet {
    Bytes,  // Taken byte for byte, as Windows-1252.
    Utf8,
    Ansel,  // Each combining mark stands before its letter.
};

bool IsAscii(std::string_view text);

// Puts the text into `stored`, with "?" for each character that has no byte there, a letter and
// its marks counting as one. False when there was such a character.
bool ToStored(CharacterSet set, std::string_view text, std::string& stored);

// The text in UTF-8, as the listing quotes it. A byte that is not UTF-8 in a UTF-8 file is taken
// as Windows-1252, as it is stored.
std::string ToListed(CharacterSet set, std::string_view text);

// Which character set a file is read in, and why. The header may name it, a byte-order mark or the
// GEDCOM version may say it; in a file where nothing does, the first line that is not plain ASCII
// decides, so that no look-ahead beyond the lines being read is needed: lines before it read alike
// in either set.
class CharacterSetChoice {
public:
    enum class Evidence { Header, ByteOrderMark, Version7, OwnExport };

    // Until it is told, or told to wait, every line is taken byte for byte.
    CharacterSet Set() const { return set_; }
    // `named` is the header's CHAR value, for Evidence::Header.
    void Take(Evidence evidence, std::string_view named = {});
    // Nothing says which set the file is in.
    void WaitForText();
    // Called for each line read, with the line after it when that has been read, and the bytes
    // after those that are at hand. While waiting, a line that is not plain ASCII decides: UTF-8
    // when it and what follows it are valid UTF-8, else Windows-1252.
    void See(std::string_view line, std::string_view nextLine, std::string_view buffered,
             int64_t number);
    // What the listing says of it, so far.
    const std::string& Sentence() const { return sentence_; }
    // Called with the new sentence when a line decides.
    void OnDecided(std::function<void(const std::string&)> tell) { tell_ = std::move(tell); }

private:
    CharacterSet set_ = CharacterSet::Bytes;
    bool waiting_ = false;
    std::string sentence_;
    std::function<void(const std::string&)> tell_;
};

}  // namespace trelox
