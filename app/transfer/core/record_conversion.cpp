/*
 * Converts the facts of one record field by field, in either direction. Two tables pair each dated
 * field of the store's individual with its counterpart in the exchange record, and both directions
 * loop over them, so a row added there is both imported and exported. Import starts from the
 * store's empty record and Export from a zeroed one, and a date that is missing on either way
 * leaves the target's as it was. The same Import for ordinances also merges a child's sealing,
 * found in a family, into an individual stored earlier.
 */
#include "app/transfer/core/record_conversion.h"

#include "app/model/date.h"
#include "app/model/event.h"
#include "platform/text.h"

namespace marrowfen {
namespace {

using platform::FieldText;
using platform::SetField;

// The two members that hold the same fact, given as pointers to members so that one loop can serve
// them all. Only the import uses the kind, to parse the date's text.
template <typename Stored, typename Exchanged>
struct DatedField {
    Stored IndivRecord::*stored;
    Exchanged GedcomIndivRecord::*exchanged;
    DateKind kind;
};

constexpr DatedField<EventValue, GedcomEvent> kEvents[] = {
    {&IndivRecord::birth, &GedcomIndivRecord::birth, DATEKIND_EVENT},
    {&IndivRecord::christening, &GedcomIndivRecord::christening, DATEKIND_EVENT},
    {&IndivRecord::death, &GedcomIndivRecord::death, DATEKIND_DEATH},
    {&IndivRecord::burial, &GedcomIndivRecord::burial, DATEKIND_EVENT},
};

constexpr DatedField<OrdinanceValue, GedcomOrdinance> kOrdinances[] = {
    {&IndivRecord::baptism, &GedcomIndivRecord::baptism, DATEKIND_BAPTENDOW},
    {&IndivRecord::endowment, &GedcomIndivRecord::endowment, DATEKIND_BAPTENDOW},
    {&IndivRecord::sealingToParents, &GedcomIndivRecord::sealingToParents, DATEKIND_SEALPARENTS},
};

// Count is deduced from both arrays, so arrays with a different number of parts do not compile;
// the size of each text may differ.
template <size_t Count, size_t FromSize, size_t ToSize>
void CopyFields(const char (&from)[Count][FromSize], char (&to)[Count][ToSize]) {
    for (size_t i = 0; i < Count; ++i) SetField(to[i], FieldText(from[i]));
}

// Both kinds of record call these fields the same.
template <typename From, typename To>
void CopyIdentity(const From& from, To& to) {
    SetField(to.id, FieldText(from.id));
    CopyFields(from.given, to.given);
    SetField(to.surname, FieldText(from.surname));
    SetField(to.title, FieldText(from.title));
    // Any other letter is not taken over: an import then keeps what EmptyIndivRecord gave, an
    // export the zero.
    if (from.sex == 'M' || from.sex == 'F') to.sex = from.sex;
}

void ImportDate(std::string_view text, DateKind kind, DateValue& to) {
    // A text that ParseDate cannot read is treated like an empty one: the date in the target
    // stays.
    if (!text.empty()) to = ParseDate(text, kind).value_or(to);
}

void Import(const GedcomEvent& from, DateKind kind, EventValue& to) {
    ImportDate(FieldText(from.date), kind, to.date);
    // Unlike the date, the parts of the place are copied even when they are empty.
    CopyFields(from.place, to.place);
}

void Import(const GedcomOrdinance& from, DateKind kind, OrdinanceValue& to) {
    ImportDate(FieldText(from.date), kind, to.date);
    // With the test for an empty date, this makes merging possible: a family that gives only a
    // temple changes the child's temple and leaves the date that its own record brought.
    if (from.temple[0]) SetField(to.temple, FieldText(from.temple));
}

void Export(const EventValue& from, GedcomEvent& to) {
    // Without a date the text stays empty, because the exchange record was zeroed when it was
    // created.
    if (HasDate(from.date)) SetField(to.date, FormatDate(from.date));
    CopyFields(from.place, to.place);
}

void Export(const OrdinanceValue& from, GedcomOrdinance& to) {
    if (HasDate(from.date)) SetField(to.date, FormatDate(from.date));
    SetField(to.temple, FieldText(from.temple));
}

}  // namespace

IndivRecord ToIndivRecord(const GedcomIndivRecord& from, int32_t rin) {
    IndivRecord to = EmptyIndivRecord();
    to.rin = rin;
    CopyIdentity(from, to);
    for (const auto& field : kEvents) Import(from.*field.exchanged, field.kind, to.*field.stored);
    for (const auto& field : kOrdinances)
        Import(from.*field.exchanged, field.kind, to.*field.stored);
    return to;
}

MarrRecord ToMarrRecord(const GedcomMarrRecord& from, int32_t mrin) {
    MarrRecord to = EmptyMarrRecord();
    to.mrin = mrin;
    Import(from.marriage, DATEKIND_MARRIAGE, to.marriage);
    Import(from.sealing, DATEKIND_SEALSPOUSE, to.sealing);
    to.divorced = from.divorced;
    return to;
}

void TakeSealingToParents(const GedcomOrdinance& from, IndivRecord& to) {
    Import(from, DATEKIND_SEALPARENTS, to.sealingToParents);
}

GedcomIndivRecord ToGedcomIndivRecord(const IndivRecord& from) {
    GedcomIndivRecord to = {};
    CopyIdentity(from, to);
    for (const auto& field : kEvents) Export(from.*field.stored, to.*field.exchanged);
    for (const auto& field : kOrdinances) Export(from.*field.stored, to.*field.exchanged);
    return to;
}

GedcomMarrRecord ToGedcomMarrRecord(const MarrRecord& from) {
    GedcomMarrRecord to = {};
    Export(from.marriage, to.marriage);
    Export(from.sealing, to.sealing);
    to.divorced = from.divorced;
    return to;
}

}  // namespace marrowfen
