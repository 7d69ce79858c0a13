/*
 * Turns plain values into store records and writes them. Date, Event and Person only build values
 * in memory; the functions that add, link or update are those that reach the store. Their results
 * go through Require, so that a refusal ends the work with an exception instead of leaving a
 * sample with gaps.
 */
#include "bench/sample/people.h"

#include <span>
#include <stdexcept>

#include "corestore/korveld/notes.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "platform/text.h"

namespace sample {
namespace {

void Require(bool stored) {
    if (!stored) throw std::runtime_error("the store refused sample data");
}

// Fills the fields in order. With four fields, "Ashby, Fenshire, England" fills three and the last
// is set to empty text; parts beyond the last field are dropped.
void Split(std::string_view text, std::string_view separator, std::span<char[21]> fields) {
    for (auto& field : fields) {
        const size_t end = text.find(separator);
        platform::SetField(field, text.substr(0, end));
        // Without a separator the rest has been used up. Adding to npos would wrap round and start
        // again inside the text.
        text = end == std::string_view::npos ? "" : text.substr(end + separator.size());
    }
}

}  // namespace

DateValue Date(int year, int month, int day, int qualifier) {
    return {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day), 0,
            static_cast<int16_t>(qualifier)};
}

EventValue Event(DateValue date, std::string_view place) {
    EventValue event{date};
    Split(place, ", ", event.place);
    return event;
}

IndivRecord Person(std::string_view givenNames, std::string_view surname, char sex) {
    IndivRecord person{.marriageCount = -1, .sex = sex};
    platform::SetField(person.surname, surname);
    Split(givenNames, " ", person.given);
    person.birth = person.christening = person.death = person.burial = {Date()};
    person.baptism = {Date(), "", 'B'};
    person.endowment = {Date(), "", 'E'};
    person.sealingToParents = {Date(), "", 'P'};
    return person;
}

int32_t AddPerson(IndivRecord person) {
    // The record came by value, so the new number goes into this copy and the caller's stays as it
    // was.
    person.rin = DLLADDRECORD(STORE_INDIV);
    Require(DLLUPDATERECORD(person.rin, STORE_INDIV, &person, 1, 0));
    return person.rin;
}

int32_t AddPerson(std::string_view givenNames, std::string_view surname, char sex, int birthYear) {
    IndivRecord person = Person(givenNames, surname, sex);
    person.birth.date = Date(birthYear);
    return AddPerson(person);
}

int32_t AddMarriage(int32_t husband, int32_t wife, std::initializer_list<int32_t> children,
                    const EventValue& wedding) {
    // The marriage is stored first, because partners and children are linked to it by its number.
    const int32_t mrin = DLLADDRECORD(STORE_MARR);
    Update(MarrRecord{
        .mrin = mrin, .marriage = wedding, .sealing = {Date(), "", 'S'}, .divorced = 'N'});
    // Linking a partner answers with the marriage's number, and anything else counts as a refusal.
    // A partner of 0 is left out.
    if (husband) Require(DLLSETRELATION(0, husband, REL_HUSBAND, mrin) == mrin);
    if (wife) Require(DLLSETRELATION(0, wife, REL_WIFE, mrin) == mrin);
    for (const int32_t child : children) AddChild(mrin, child);
    return mrin;
}

void AddChild(int32_t mrin, int32_t child) {
    // For a child the expected answer is 0, unlike the marriage's number for a partner.
    Require(DLLSETRELATION(0, child, REL_CHILDREN, mrin) == 0);
}

void SetNotes(int32_t rin, const std::string& text) {
    Require(DLLSAVENOTES(rin, text.c_str(), 0, 0) >= 0);
}

void Update(const IndivRecord& person) {
    Require(DLLUPDATERECORD(person.rin, STORE_INDIV, &person, 0, 0));
}

void Update(const MarrRecord& marriage) {
    Require(DLLUPDATERECORD(marriage.mrin, STORE_MARR, &marriage, 0, 0));
}

}  // namespace sample
