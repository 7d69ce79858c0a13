#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/shared/event_tags.h"
#include "gedcom/shared/line_output.h"
#include "gedcom/shared/status_dialog.h"
#include "gedcom/shared/transfer_options.h"
#include "gedcom/writing/record_notes.h"
#include "gedcom/writing/selection_marks.h"

namespace trelox {

// One export. Each Write returns false once a line could not be written or the user has quit.
class GedcomWriter {
public:
    // Null when the file cannot be created.
    static std::unique_ptr<GedcomWriter> Open(const std::string& path,
                                              const TransferOptions& options);

    GedcomWriter(LineOutput output, const TransferOptions& options);

    SelectionMarks& Selection() { return selection_; }

    bool WriteHeader(const GedcomHeaderRecord& header);
    bool WriteSubmitter(const GedcomSubmitRecord& submitter);
    bool WriteIndividual(GedcomIndivRecord& individual, std::string_view xref);
    bool WriteLink(std::string_view familyXref, bool asSpouse);
    bool WriteFamily(GedcomMarrRecord& family, std::string_view xref);
    bool WriteTrailer();

    // Writes no more, after a record that broke off.
    void Abandon() { output_.Abandon(); }
    // Puts the file in place when its trailer was written; false when it was not. One that the
    // user quit is deleted, not incomplete.
    bool Close();

private:
    using Notes = std::vector<NoteParagraph>;

    void ShowType();
    bool BeginRecord(std::string_view xref, std::string_view tag);
    void WriteLine(std::string_view levelAndTag, std::string_view value);
    void WriteLineIfAny(std::string_view levelAndTag, std::string_view value);
    void WritePointerIfAny(std::string_view levelAndTag, std::string_view xref);
    void WriteName(GedcomIndivRecord& individual);

    // These take out of `notes` the paragraphs that they write as sources of the event.
    template <typename Event>
    void WriteEvent(const EventKind& kind, Event& event, Notes& notes);
    void WriteSources(const EventKind& kind, Notes& notes);

    void WriteWhere(const GedcomEvent& event);
    void WriteWhere(const GedcomOrdinance& ordinance);
    void WriteGeneralNotes(const Notes& notes);
    void WriteContinuations(const NoteParagraph& note, std::string_view cont,
                            std::string_view conc);
    Notes SelectedNotesOf(std::string_view xref) const;

    LineOutput output_;
    const TransferOptions& options_;
    std::optional<StatusDialog> dialog_;
    SelectionMarks selection_;
    int32_t individualCount_ = 0;
    int32_t familyCount_ = 0;
    bool complete_ = false;
    bool quit_ = false;
};

}  // namespace trelox
