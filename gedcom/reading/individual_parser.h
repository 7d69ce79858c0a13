/*
 * Builds one individual's record from its lines, passed one by one to the inherited Take, and
 * leaves links and sealings in the shared KnownIndividuals.
 */
#pragma once

#include "gedcom/reading/known_individuals.h"
#include "gedcom/reading/record_parser.h"

namespace trelox {

class IndividualParser : public RecordParser {
public:
    IndividualParser(int32_t rin, KnownIndividuals& known, const Context& context)
        : RecordParser({RecordNumber::Kind::Individual, rin}, context), rin_(rin), known_(known) {}

    // Call it once, after the last line.
    const GedcomIndivRecord* Finish();

private:
    bool TakeOwnTag(const GedcomLine& line) override;
    bool TakeLink(const GedcomLine& line);
    bool TakeFact(const GedcomLine& line);
    template <typename Events>
    bool OpenOneOf(const Events& events, const GedcomLine& line);

    int32_t rin_;
    KnownIndividuals& known_;
    // Finish returns a pointer to this member, so the parser must outlive its use.
    GedcomIndivRecord individual_ = {};
};

}  // namespace trelox
