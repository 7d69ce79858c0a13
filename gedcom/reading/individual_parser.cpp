/*
 * Fills one individual from the lines that the base class hands to TakeOwnTag: family links go to
 * the shared links, plain facts through a table of setters, events and ordinances into the field
 * paired with their tag. True means that the line is dealt with, if only by listing it; false
 * leaves it to the base class as an event detail or a note.
 */
#include "gedcom/reading/individual_parser.h"

#include "gedcom/reading/field_values.h"
#include "platform/text.h"

namespace trelox {
namespace {

bool TakeSex(std::string_view value, GedcomIndivRecord& individual) {
    const std::string_view word = platform::Trim(value);
    // An empty value or "U" counts as taken and leaves the sex as it was, so the line is not
    // listed.
    return word.empty() || word == "U" || TakeLetter(value, "MF", individual.sex);
}

struct Fact {
    std::string_view tag;
    bool (*take)(std::string_view value, GedcomIndivRecord& individual);
};

constexpr Fact kFacts[] = {
    {"NAME", TakeName}, {"TITL", TakeTitle}, {"SEX", TakeSex}, {"AFN", TakeId}, {"REFN", TakeId},
};

}  // namespace

const GedcomIndivRecord* IndividualParser::Finish() {
    individual_.notes = EndRecord();
    const GedcomOrdinance& sealing = individual_.sealingToParents;
    if (!IsEmpty(sealing)) known_.sealingsToParents[rin_] = sealing;
    return &individual_;
}

bool IndividualParser::TakeOwnTag(const GedcomLine& line) {
    // Tested before the level check below, which would turn it away: here the tag stands on level
    // 2.
    if (line.tag == kSealingToParents.tag && IsUnder(line, "FAMC")) {
        return OpenOneOf(kIndividualOrdinances, line);
    }
    if (line.level != 1) return false;
    return TakeLink(line) || TakeFact(line) || OpenOneOf(kIndividualEvents, line) ||
           OpenOneOf(kIndividualOrdinances, line);
}

bool IndividualParser::TakeLink(const GedcomLine& line) {
    if (line.tag != "FAMS" && line.tag != "FAMC") return false;
    using Role = FamilyLinks::Role;
    known_.links.Claim(rin_, line.tag == "FAMS" ? Role::Partner : Role::Child, line);
    return true;
}

bool IndividualParser::TakeFact(const GedcomLine& line) {
    // Refuse has the lines under a second NAME listed too; returning false would list this one
    // twice.
    if (line.tag == "NAME" && HasName(individual_)) {
        Refuse(line);
        return true;
    }
    for (const Fact& fact : kFacts) {
        if (line.tag != fact.tag) continue;
        if (!fact.take(line.value, individual_)) List(line);
        return true;
    }
    return false;
}

template <typename Events>
bool IndividualParser::OpenOneOf(const Events& events, const GedcomLine& line) {
    for (const auto& [kind, field] : events) {
        if (line.tag != kind.tag) continue;
        OpenEvent(line, kind, individual_.*field);
        return true;
    }
    return false;
}

}  // namespace trelox
