#include "gedcom/reading/note_records.h"

#include <algorithm>
#include <tuple>

namespace trelox {
namespace {

using Position = GedcomSource::Position;

// Most note records are short.
constexpr size_t kBufferSize = 4096;

bool IsBefore(const Position& first, const Position& second) {
    return std::tie(first.volume, first.offset) < std::tie(second.volume, second.offset);
}

bool IsNoteRecord(const GedcomLine& line) {
    return line.BeginsRecord() && line.tag == "NOTE" && !line.xref.empty();
}

}  // namespace

void NoteRecords::Add(std::string_view xref, Position position) {
    // The first of two records with the same name holds.
    records_.try_emplace(std::string(xref), Record{position});
}

std::optional<NoteRecords::Text> NoteRecords::TextOf(std::string_view xref) {
    auto found = records_.find(std::string(xref));
    if (found == records_.end()) {
        ScanFor(xref, import_.LinePosition());
        found = records_.find(std::string(xref));
        if (found == records_.end()) return std::nullopt;
    }
    found->second.used = true;
    Text text;
    ReadRecord(found->second.position, [&](const GedcomLine& line) {
        text.lines.append(line.value).append("\r\n");
        if (line.lossy) text.lossyLines.emplace_back(line);
    });
    return text;
}

void NoteRecords::ListUnused(GedcomImportLog& log) {
    std::vector<Position> unused;
    for (const auto& [xref, record] : records_) {
        if (!record.used) unused.push_back(record.position);
    }
    std::ranges::sort(unused, IsBefore);
    for (const Position& position : unused) {
        ReadRecord(position, [&](const GedcomLine& line) { log.Write({line}); });
    }
    records_.clear();
}

GedcomSource* NoteRecords::SourceAt(Position position) {
    // A volume that was not there may have come since, in a folder of its own.
    if (!source_ || sourceVolume_ != position.volume || !source_->IsOpen()) {
        source_.emplace(import_.Path(), position.volume, import_.FolderOf(position.volume),
                        kBufferSize, import_.SharedChoice());
        sourceVolume_ = position.volume;
    }
    if (!source_->IsOpen()) return nullptr;
    source_->Seek(position);
    return source_->Stopped() ? nullptr : &*source_;
}

void NoteRecords::ScanFor(std::string_view xref, Position from) {
    if (!scanned_ || IsBefore(*scanned_, from)) scanned_ = from;
    if (scannedToEnd_) return;
    GedcomSource* source = SourceAt(*scanned_);
    for (scannedToEnd_ = true; source;) {
        if (!source->AdvanceInVolume()) {
            source = NextVolume() ? &*source_ : nullptr;
            continue;
        }
        const GedcomLine& line = source->Line();
        scanned_ = source->LinePosition();
        if (!IsNoteRecord(line)) continue;
        Add(line.xref, *scanned_);
        if (line.xref == xref) {
            scannedToEnd_ = false;
            return;
        }
    }
}

bool NoteRecords::NextVolume() {
    const int volume = scanned_->volume + 1;
    if (!SourceAt({.volume = volume})) return false;
    scanned_ = Position{.volume = volume};
    return true;
}

template <typename Take>
void NoteRecords::ReadRecord(Position position, Take take) {
    GedcomSource* source = SourceAt(position);
    if (!source || !source->AdvanceInVolume() || !IsNoteRecord(source->Line())) return;
    take(source->Line());
    while (source->AdvanceInVolume() && !source->Line().BeginsRecord()) {
        const GedcomLine& line = source->Line();
        if (line.level == 1 && line.tag == "CONT") take(line);
    }
}

}  // namespace trelox
