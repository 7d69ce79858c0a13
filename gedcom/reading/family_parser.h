#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gedcom/reading/record_parser.h"
#include "gedcom/reading/xref_index.h"

namespace trelox {

class FamilyParser : public RecordParser {
public:
    FamilyParser(int32_t mrin, const XrefIndex& individuals, GedcomImportLog& log,
                 const TransferOptions& options)
        : RecordParser({RecordNumber::Kind::Family, mrin}, log, options),
          individuals_(individuals) {}

    // Call it once, after the last line.
    const GedcomMarrRecord* Finish();

private:
    using PersonField = decltype(GedcomMarrRecord::husband);

    bool TakeOwnTag(const GedcomLine& line) override;
    void OnNoteLine(const GedcomLine& line) override;
    void TakePartner(const GedcomLine& line, char sex, PersonField& field);
    void TakeChild(const GedcomLine& line);
    void TakeChildSealing(const GedcomLine& line);
    bool Admit(int32_t rin, PersonField& field);
    bool HasPartner() const { return family_.husband[0] || family_.wife[0]; }

    const XrefIndex& individuals_;
    GedcomMarrRecord family_ = {};
    std::deque<GedcomChildNode> children_;
    std::unordered_set<int32_t> members_;
    // A family's notes are kept with a partner's. These lines were read while it had none.
    std::vector<std::pair<int64_t, std::string>> homelessNoteLines_;
};

}  // namespace trelox
