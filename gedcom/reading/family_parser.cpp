/*
 * Builds one family record from its lines, and lists those it cannot use. Members are looked up
 * among the individuals already read, so these must come first; each person named also confirms
 * the matching link in known_. Two things wait for later lines: a DIV without a letter, and notes
 * read before there is a partner. Finish settles both.
 */
#include "gedcom/reading/family_parser.h"

#include <utility>

#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "gedcom/reading/field_values.h"
#include "gedcom/shared/chain.h"
#include "platform/text.h"

namespace trelox {

const GedcomMarrRecord* FamilyParser::Finish() {
    if (bareDivorce_) List(bareDivorce_->Line());
    if (!HasPartner()) {
        for (const KeptLine& line : homelessNoteLines_) List(line.Line(), "NOTE");
    }
    family_.children = Chain(children_);
    family_.notes = EndRecord();
    return &family_;
}

bool FamilyParser::TakeOwnTag(const GedcomLine& line) {
    // Comes first, since the line may itself be a DIV and would otherwise overwrite the one
    // waiting.
    if (bareDivorce_) TakeBareDivorce(line);
    if (line.tag == kSealingToParents.tag && (line.level == 1 || IsUnder(line, "CHIL"))) {
        TakeChildSealing(line);
    } else if (line.level != 1) {
        return false;
    } else if (line.tag == "HUSB") {
        TakePartner(line, 'M', family_.husband);
    } else if (line.tag == "WIFE") {
        TakePartner(line, 'F', family_.wife);
    } else if (line.tag == "CHIL") {
        TakeChild(line);
    } else if (line.tag == kMarriage.tag) {
        OpenEvent(line, kMarriage, family_.marriage);
    } else if (line.tag == kSealingToSpouse.tag) {
        OpenEvent(line, kSealingToSpouse, family_.sealing);
    } else if (line.tag == "DIV" && platform::Trim(line.value).empty()) {
        bareDivorce_.emplace(line);
    } else if (line.tag == "DIV") {
        if (!TakeLetter(line.value, "YN", family_.divorced)) List(line);
    } else {
        return false;
    }
    return true;
}

// Other programs write a divorce as an event, with the lines that they know of it under "1 DIV";
// it took place. Alone, the line says nothing.
void FamilyParser::TakeBareDivorce(const GedcomLine& next) {
    const KeptLine divorce = *std::exchange(bareDivorce_, std::nullopt);
    // An earlier "1 DIV N" stays: the field holds N, TakeLetter refuses the Y, and this line is
    // listed.
    if (next.level <= 1 || !TakeLetter("Y", "YN", family_.divorced)) List(divorce.Line());
}

void FamilyParser::OnNoteLine(const GedcomLine& line) {
    if (!HasPartner()) homelessNoteLines_.emplace_back(line);
}

void FamilyParser::TakePartner(const GedcomLine& line, char sex, PersonField& field) {
    const int32_t rin = FindMember(line, FamilyLinks::Role::Partner);
    // Admit stands last because it enters the person in members_. A woman named under HUSB is
    // refused before that, and a WIFE line can still take her.
    if (!rin || field[0] || DLLGETSEX(rin) != sex || !Admit(rin, field)) List(line);
}

void FamilyParser::TakeChild(const GedcomLine& line) {
    GedcomChildNode& node = children_.emplace_back();
    const int32_t rin = FindMember(line, FamilyLinks::Role::Child);
    lastChild_ = rin && !korveld::ParentsOf(rin).mrin && Admit(rin, node.child) ? rin : 0;
    if (!lastChild_) List(line);
}

void FamilyParser::TakeChildSealing(const GedcomLine& line) {
    if (!lastChild_) return Refuse(line, &kSealingToParents);
    // A nonzero lastChild_ means that the last node is that child's, so back() is the right one.
    OpenEvent(line, kSealingToParents, children_.back().sealingToParents,
              known_.sealingsToParents[lastChild_]);
}

// 0 for somebody who is not in the file.
int32_t FamilyParser::FindMember(const GedcomLine& line, FamilyLinks::Role role) {
    const int32_t rin = known_.xrefs.Find(XrefIn(line.value));
    // Confirmed even if the caller then refuses the person: the family's line is listed then, and
    // the link need not be listed as well.
    known_.links.Confirm(rin, role, xref_);
    return rin;
}

// Nobody is in a family twice, neither as two children nor as a child and a parent.
bool FamilyParser::Admit(int32_t rin, PersonField& field) {
    if (!members_.insert(rin).second) return false;
    platform::SetField(field, std::to_string(rin));
    return true;
}

}  // namespace trelox
