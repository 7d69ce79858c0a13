#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "gedcom/reading/known_individuals.h"
#include "gedcom/reading/record_parser.h"

namespace trelox {

class FamilyParser : public RecordParser {
public:
    FamilyParser(int32_t mrin, std::string_view xref, KnownIndividuals& known,
                 const Context& context)
        : RecordParser({RecordNumber::Kind::Family, mrin}, context), xref_(xref), known_(known) {}

    // Call it once, after the last line.
    const GedcomMarrRecord* Finish();

private:
    using PersonField = decltype(GedcomMarrRecord::husband);

    bool TakeOwnTag(const GedcomLine& line) override;
    void OnNoteLine(const GedcomLine& line) override;
    void TakeBareDivorce(const GedcomLine& next);
    void TakePartner(const GedcomLine& line, char sex, PersonField& field);
    void TakeChild(const GedcomLine& line);
    void TakeChildSealing(const GedcomLine& line);
    int32_t FindMember(const GedcomLine& line, FamilyLinks::Role role);
    bool Admit(int32_t rin, PersonField& field);
    bool HasPartner() const { return family_.husband[0] || family_.wife[0]; }

    std::string xref_;
    KnownIndividuals& known_;
    GedcomMarrRecord family_ = {};
    std::deque<GedcomChildNode> children_;
    int32_t lastChild_ = 0;  // 0 also when the last one named could not be used.
    std::unordered_set<int32_t> members_;
    // "1 DIV" without a letter, until the next line tells whether anything stands under it.
    std::optional<KeptLine> bareDivorce_;
    // A family's notes are kept with a partner's. These lines were read while it had none.
    std::vector<KeptLine> homelessNoteLines_;
};

}  // namespace trelox
