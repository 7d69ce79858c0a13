/*
 * Turns stored records into GEDCOM ones and hands them to the library. WriteRecords passes over
 * the individuals and then the marriages, and a filter decides which records, and which links
 * between them, go into the file. The same numbers form the cross-references on both sides, so
 * individuals and families refer to each other without a lookup table. A false result from any
 * write ends the pass.
 */
#include "app/transfer/core/export_records.h"

#include <optional>
#include <vector>

#include "app/model/options.h"
#include "app/transfer/core/record_conversion.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/queries.h"
#include "gedcom/shared/chain.h"
#include "gedcom/trelox.h"
#include "platform/clock.h"
#include "platform/path.h"
#include "platform/text.h"
#include "res/strings/common.h"
#include "res/strings/transfer.h"

namespace marrowfen {
namespace {

using platform::SetField;

// Whether the export holds a record; `which` is TMPREC_INDIV or TMPREC_MARR.
using Filter = bool (*)(int32_t number, int16_t which);

std::string IndividualXref(int32_t rin) {
    // Record 12 gives "I12". Zero stands for nobody and gives an empty reference, as for a
    // marriage with one partner unknown.
    return rin ? 'I' + std::to_string(rin) : std::string();
}

std::string FamilyXref(int32_t mrin) {
    return 'F' + std::to_string(mrin);
}

const char* DestinationOf(int16_t exportType) {
    if (exportType == EXPTYPE_GRENNOCK) return text::kGrennockDestination;
    return exportType == EXPTYPE_CORBALT ? text::kCorbaltDestination : text::kProgramName;
}

bool WriteLink(int32_t mrin, bool asSpouse, Filter holds) {
    // A link that is absent or leads outside the export counts as success, since nothing has to be
    // written for it.
    return !mrin || !holds(mrin, TMPREC_MARR) ||
           TRELOXSETINDIVREL(FamilyXref(mrin).c_str(), asSpouse);
}

bool WriteIndividualRecord(int32_t rin, Filter holds) {
    const std::optional<IndivRecord> record = korveld::ReadIndividual(rin);
    // A number without a readable record is passed over and does not fail the export.
    if (!record) return true;
    GedcomIndivRecord individual = ToGedcomIndivRecord(*record);
    if (!TRELOXSETINDIVRECORD(&individual, IndividualXref(rin).c_str())) return false;
    for (const int32_t mrin : korveld::MarriagesOf(rin)) {
        if (!WriteLink(mrin, /*asSpouse=*/true, holds)) return false;
    }
    return WriteLink(record->parentsMrin, /*asSpouse=*/false, holds);
}

bool WriteMarriageRecord(int32_t mrin, Filter holds) {
    const std::optional<MarrRecord> record = korveld::ReadMarriage(mrin);
    if (!record) return true;
    GedcomMarrRecord family = ToGedcomMarrRecord(*record);
    // The partners are not put to the filter as the children are: MarkSelections marks both
    // partners of any marriage it marks.
    SetField(family.husband, IndividualXref(record->husband));
    SetField(family.wife, IndividualXref(record->wife));

    std::vector<GedcomChildNode> children;
    for (const int32_t rin : korveld::ChildrenOf(mrin)) {
        // The node is added only for a child who passes, so the chain has no blank entries.
        if (holds(rin, TMPREC_INDIV)) SetField(children.emplace_back().child, IndividualXref(rin));
    }
    // Chained only when complete, since growth can move a vector's nodes. The vector must also
    // outlive the call below.
    family.children = trelox::Chain(children);
    return TRELOXSETMARRRECORD(&family, FamilyXref(mrin).c_str());
}

// Such a chain of marriages or children is exported as an empty one. The store tells the user.
bool ReportsDamage(int32_t number, int16_t which) {
    const bool individual = which == TMPREC_INDIV;
    // Relations are counted only if the record itself is found. A negative count signals damage,
    // while zero is simply an empty chain.
    return DLLGETRIN(number, individual ? FILE_INDIV : FILE_MARR, NAV_EXACT) &&
           DLLGETRELATIONCOUNT(number, individual ? REL_SPOUSES : REL_CHILDREN, /*checkOption=*/1) <
               0;
}

bool WriteRecords(Filter holds) {
    bool damageReported = false;
    const auto writeAll = [&](int16_t store, int16_t which, auto write) {
        // Numbers start at 1, and the highest is read once, before the first write.
        for (int32_t number = 1, last = DLLGETMAXRECORDCOUNT(store); number <= last; ++number) {
            if (!holds(number, which)) continue;
            if (!write(number, holds)) return false;
            // Once damage has been found, the short circuit skips further checks, so the user is
            // told at most once in an export.
            damageReported = damageReported || ReportsDamage(number, which);
        }
        return true;
    };
    return writeAll(STORE_INDIV, TMPREC_INDIV, WriteIndividualRecord) &&
           writeAll(STORE_MARR, TMPREC_MARR, WriteMarriageRecord);
}

}  // namespace

bool WriteHeaderRecord(const std::string& path, int16_t exportType) {
    GedcomHeaderRecord header = {
        .system = "QZV", .version = "MarrowFen V. 1.1", .gedcomVersion = "4.0"};
    SetField(header.product, text::kProgramName);
    SetField(header.destination, DestinationOf(exportType));
    SetField(header.date, platform::PaddedDate(platform::Now()));
    // Only the file's name goes into the header, without its directory, and in the encoding of
    // stored text.
    SetField(header.file, platform::Utf8ToStored(platform::FileNameOf(path)));
    return TRELOXSETHEADERRECORD(&header);
}

bool WriteSubmitterRecord(const Submitter& submitter) {
    // Starts zeroed because copy adds no terminator after a shorter text.
    GedcomSubmitRecord record = {};
    submitter.name.copy(record.name, sizeof record.name);
    for (size_t line = 0; line < submitter.address.size(); ++line) {
        submitter.address[line].copy(record.address[line], sizeof record.address[line]);
    }
    SetField(record.phone, submitter.phone);
    return TRELOXSETSUBMITRECORD(&record);
}

bool WriteAllRecords() {
    return WriteRecords([](int32_t, int16_t) { return true; });
}

bool WriteMarkedRecords() {
    // Any mark counts, whatever the reason for it. The lambda must capture nothing, since Filter
    // is a plain function pointer.
    return WriteRecords(
        [](int32_t number, int16_t which) { return TRELOXGETTMPREC(number, which) != 0; });
}

}  // namespace marrowfen
