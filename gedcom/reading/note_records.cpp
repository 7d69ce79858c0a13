#include "gedcom/reading/note_records.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "platform/text.h"

namespace trelox {
namespace {

using Position = GedcomSource::Position;

// Most note records are short.
constexpr size_t kBufferSize = 4096;
// Of the texts kept for their next user. More than the notes of one record may take, so that a
// note that many share is read once.
constexpr size_t kKeptBytes = size_t{64} << 20;

bool IsBefore(const Position& first, const Position& second) {
    return std::tie(first.volume, first.offset) < std::tie(second.volume, second.offset);
}

}  // namespace

bool IsNoteRecord(const GedcomLine& line) {
    return line.BeginsRecord() && !line.xref.empty() && (line.tag == "NOTE" || line.tag == "SNOTE");
}

std::string_view NoteRoom::Take(std::string_view value) {
    // What is kept of a line besides its text.
    constexpr size_t kLineCost = 64;
    const size_t cost = value.size() + kLineCost;
    if (cost <= left_) {
        left_ -= cost;
        return value;
    }
    const size_t kept = left_ - std::min(left_, kLineCost);
    left_ = 0;
    return value.substr(0, kept);
}

bool NoteRoom::TakeAll(size_t given) {
    if (given > left_) return false;
    left_ -= given;
    return true;
}

void NoteRecords::Add(std::string_view xref, Position position) {
    // The first of two records with the same name holds.
    records_.try_emplace(std::string(xref), Record{position});
}

std::optional<NoteRecords::Text> NoteRecords::TextOf(std::string_view xref, NoteRoom& room) {
    auto found = records_.find(std::string(xref));
    if (found == records_.end()) {
        ScanFor(xref, import_.LinePosition());
        found = records_.find(std::string(xref));
        if (found == records_.end()) return std::nullopt;
    }
    found->second.used = true;
    const auto kept = kept_.find(found->first);
    if (kept != kept_.end() && room.TakeAll(kept->second.cost)) return kept->second.text;

    Text text;
    const size_t left = room.Left();
    text.whole = ReadRecord(found->second.position, [&](const GedcomLine& line) {
        if (line.lossy) text.lossyLines.emplace_back(line);
        if (room.IsSpent()) return false;
        const std::string_view kept = room.Take(line.value);
        const size_t from = text.lines.size();
        text.lines.append(kept);
        const bool blanked = platform::BlankControls(std::span(text.lines).subspan(from));
        if (blanked && !line.lossy) text.lossyLines.emplace_back(line);
        text.lines.append("\r\n");
        return kept.size() == line.value.size() && !line.cut;
    });
    // Read whole, it is what a reading for another room would give that had as much left.
    if (text.whole) Keep(found->first, text, left - room.Left());
    return text;
}

void NoteRecords::Keep(const std::string& xref, const Text& text, size_t cost) {
    if (kept_.contains(xref)) return;
    if (keptBytes_ + text.lines.size() > kKeptBytes) {
        kept_.clear();
        keptBytes_ = 0;
    }
    if (text.lines.size() > kKeptBytes) return;
    keptBytes_ += text.lines.size();
    kept_.emplace(xref, Kept{text, cost});
}

void NoteRecords::ListUnused(GedcomImportLog& log) {
    std::vector<Position> unused;
    for (const auto& [xref, record] : records_) {
        if (!record.used) unused.push_back(record.position);
    }
    std::ranges::sort(unused, IsBefore);
    for (const Position& position : unused) {
        ReadRecord(position, [&](const GedcomLine& line) {
            log.Write({line});
            return true;
        });
    }
    records_.clear();
}

GedcomSource* NoteRecords::SourceAt(Position position) {
    // A volume that was not there may have come since, in a folder of its own.
    if (!source_ || source_->Volume() != position.volume || !source_->IsOpen()) {
        source_.emplace(import_, position.volume, kBufferSize);
    }
    if (!source_->IsOpen()) return nullptr;
    source_->Seek(position);
    return source_->Stopped() ? nullptr : &*source_;
}

void NoteRecords::ScanFor(std::string_view xref, Position from) {
    if (!scanned_ || IsBefore(*scanned_, from)) scanned_ = from;
    if (scannedToEnd_) return;
    GedcomSource* source = SourceAt(*scanned_);
    while (source && source->Advance()) {
        const GedcomLine& line = source->Line();
        scanned_ = source->LinePosition();
        if (IsNoteRecord(line)) Add(line.xref, *scanned_);
        if (IsNoteRecord(line) && line.xref == xref) return;
    }
    // A volume that is not there yet may come.
    scannedToEnd_ = source && !source->MissedVolume();
}

template <typename Take>
bool NoteRecords::ReadRecord(Position position, Take take) {
    GedcomSource* source = SourceAt(position);
    if (!source || !source->Advance() || !IsNoteRecord(source->Line())) return false;
    if (!take(source->Line())) return false;
    while (source->Advance() && !source->Line().BeginsRecord()) {
        const GedcomLine& line = source->Line();
        if (line.level == 1 && line.tag == "CONT" && !take(line)) return false;
    }
    return !source->MissedVolume() && !source->Stopped();
}

}  // namespace trelox
