#include "platform/ini_file.h"

#include <charconv>
#include <utility>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace platform {
namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

std::optional<std::string_view> HeadingOf(std::string_view line) {
    if (!line.starts_with('[') || !line.ends_with(']')) return std::nullopt;
    return Trim(line.substr(1, line.size() - 2));
}

bool HoldsKey(std::string_view line, std::string_view key) {
    const size_t equals = line.find('=');
    return equals != std::string_view::npos &&
           EqualsIgnoringCase(Trim(line.substr(0, equals)), key);
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// Quotes protect what reading would strip; a line end would start another entry.
std::string Encode(std::string_view value) {
    std::string text(value);
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return Trim(text) != text || IsQuoted(text) ? '"' + text + '"' : text;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    // What a link leads to is not this file's to copy, nor to replace.
    unreadable_ = IsSymbolicLink(path_);
    if (unreadable_) return;
    const std::optional<std::string> text = ReadFileStart(path_, kLargestFile + 1);
    if (text && text->size() <= kLargestFile) lines_ = SplitLines(*text);
    unreadable_ = !text && FileExists(path_);
}

IniFile::Place IniFile::Locate(std::string_view section, std::string_view key) const {
    Place place;
    bool inSection = false;
    for (size_t index = 0; index < lines_.size() && !place.key; ++index) {
        const std::string_view line = Trim(lines_[index]);
        if (const auto heading = HeadingOf(line)) inSection = EqualsIgnoringCase(*heading, section);
        if (!inSection || line.empty()) continue;
        place.sectionEnd = index + 1;
        if (HoldsKey(line, key)) place.key = index;
    }
    return place;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const Place place = Locate(section, key);
    if (!place.key) return std::nullopt;
    const std::string_view line = lines_[*place.key];
    const std::string_view value = Trim(line.substr(line.find('=') + 1));
    return std::string(IsQuoted(value) ? value.substr(1, value.size() - 2) : value);
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

int64_t IniFile::GetInt(std::string_view section, std::string_view key, int64_t fallback) const {
    const std::string text = GetString(section, key);
    const char* end = text.data() + text.size();
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : fallback;
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + '=' + Encode(value);
    const Place place = Locate(section, key);
    if (place.key) {
        lines_[*place.key] = std::move(line);
    } else if (place.sectionEnd) {
        lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(*place.sectionEnd), std::move(line));
    } else {
        if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
        lines_.push_back('[' + std::string(section) + ']');
        lines_.push_back(std::move(line));
    }
}

void IniFile::SetInt(std::string_view section, std::string_view key, int64_t value) {
    SetString(section, key, std::to_string(value));
}

bool IniFile::Save(const std::string& accessOf) const {
    std::string text;
    for (const std::string& line : lines_) text.append(line).append("\r\n");
    return !unreadable_ && ReplaceFile(path_, text, accessOf);
}

}  // namespace platform
