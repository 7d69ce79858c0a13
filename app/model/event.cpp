/*
 * Converts events and ordinances between stored records and objects, and judges how far an
 * ordinance is settled. StateOf makes that judgement for both the object and the raw record, so
 * the two follow the same rules. The empty records are built through COrdinance::SaveTo, which
 * gives their ordinances an empty date and the right kind letter.
 */
#include "app/model/event.h"

#include <algorithm>

#include "platform/text.h"

namespace marrowfen {
namespace {

OrdinanceState StateOf(const DateValue& date, Ordinance kind) {
    const bool isPersonal = kind == Ordinance::Baptism || kind == Ordinance::Endowment;
    const bool isToParents = kind == Ordinance::SealingToParents;
    // A status is held in the month field, so real months, and statuses without a case, reach the
    // default.
    switch (date.month) {
        case DATESTAT_COMPLETED:
        case DATESTAT_DONE:
        case DATESTAT_PRE1970:
            return ORDSTATE_DONE;
        case DATESTAT_BIC:
            return isToParents ? ORDSTATE_DONE : ORDSTATE_OPEN;
        case DATESTAT_STILLBORN:
            // Only the sealing to a spouse stays open for a stillborn person; for an infant or
            // child the sealing to parents does too.
            return isPersonal || isToParents ? ORDSTATE_NOTREQUIRED : ORDSTATE_OPEN;
        case DATESTAT_INFANT:
        case DATESTAT_CHILD:
            return isPersonal ? ORDSTATE_NOTREQUIRED : ORDSTATE_OPEN;
        default:
            // A date needs a year to count as done: a day and month alone leave the ordinance
            // open.
            return date.year != 0 && !IsStatus(date) ? ORDSTATE_DONE : ORDSTATE_OPEN;
    }
}

}  // namespace

CEvent::CEvent(const EventValue& value) : date(value.date) {
    for (size_t part = 0; part < place.size(); ++part) {
        place[part] = platform::FieldText(value.place[part]);
    }
}

void CEvent::SaveTo(EventValue& value) const {
    value.date = date;
    for (size_t part = 0; part < place.size(); ++part) {
        platform::SetField(value.place[part], place[part]);
    }
}

bool CEvent::IsPlaceEmpty() const {
    return std::ranges::all_of(place, &std::string::empty);
}

COrdinance::COrdinance(const OrdinanceValue& value, Ordinance which)
    : date(value.date),
      temple(platform::StoredUpper(platform::FieldText(value.temple))),
      kind(which) {}

void COrdinance::SaveTo(OrdinanceValue& value) const {
    value.date = date;
    platform::SetField(value.temple, temple);
    value.kind = static_cast<char>(kind);
}

OrdinanceState COrdinance::GetState() const {
    return StateOf(date, kind);
}

OrdinanceState GetOrdinanceState(const OrdinanceValue& ordinance) {
    // The letter comes straight from the record. One that matches no ordinance still counts as
    // done with a full date, but BIC or STILLBORN leaves it open.
    return StateOf(ordinance.date, static_cast<Ordinance>(ordinance.kind));
}

IndivRecord EmptyIndivRecord() {
    // The count of -1 means not yet counted, as in CIndividual2.
    IndivRecord record{.marriageCount = -1, .sex = ' '};
    for (EventValue* event : {&record.birth, &record.christening, &record.death, &record.burial}) {
        event->date = kNoDate;
    }
    COrdinance(Ordinance::Baptism).SaveTo(record.baptism);
    COrdinance(Ordinance::Endowment).SaveTo(record.endowment);
    COrdinance(Ordinance::SealingToParents).SaveTo(record.sealingToParents);
    return record;
}

MarrRecord EmptyMarrRecord() {
    MarrRecord record{.marriage = {kNoDate}, .childCount = -1};
    COrdinance(Ordinance::SealingToSpouse).SaveTo(record.sealing);
    return record;
}

}  // namespace marrowfen
