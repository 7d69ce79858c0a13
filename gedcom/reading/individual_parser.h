#pragma once

#include "gedcom/reading/record_parser.h"

namespace trelox {

class IndividualParser : public RecordParser {
public:
    IndividualParser(int32_t rin, GedcomImportLog& log, const TransferOptions& options)
        : RecordParser({RecordNumber::Kind::Individual, rin}, log, options) {}

    // Call it once, after the last line.
    const GedcomIndivRecord* Finish();

private:
    bool TakeOwnTag(const GedcomLine& line) override;
    bool TakeFact(const GedcomLine& line);
    template <typename Events>
    bool OpenOneOf(const Events& events, const GedcomLine& line);

    GedcomIndivRecord individual_ = {};
};

}  // namespace trelox
