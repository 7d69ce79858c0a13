// The wording of the family group record and the individual summary.
#pragma once

namespace marrowfen::text::sheet {

inline constexpr char kTitle[] = "Family Group Record";
inline constexpr char kOf[] = "of";
inline constexpr char kContinued[] = "(Continued)";
// kMrin and kUnknown exist in marrowfen::text as well. Code inside this namespace finds these, so
// a change of wording there does not reach the sheets.
inline constexpr char kMrin[] = "MRIN";
inline constexpr char kUnknown[] = "UNKNOWN";

// People.
inline constexpr char kHusband[] = "Husband";
inline constexpr char kWife[] = "Wife";
inline constexpr char kChildren[] = "Children";
inline constexpr char kChildrenHint[] =
    "List each child (whether living or dead) in order of birth.";
// Both blanks before the number are part of the text: child 3 reads "CHILD  3".
inline constexpr char kChildNumber[] = "CHILD  %d";
inline constexpr char kSpouse[] = "Spouse";
inline constexpr char kFather[] = "Father";
inline constexpr char kMother[] = "Mother";
inline constexpr char kHusbandsFather[] = "Husband's father";
inline constexpr char kHusbandsMother[] = "Husband's mother";
inline constexpr char kWifesFather[] = "Wife's father";
inline constexpr char kWifesMother[] = "Wife's mother";
inline constexpr char kDeceased[] = "Deceased";
inline constexpr char kSex[] = "Sex";
inline constexpr char kId[] = "ID:";
inline constexpr char kGivenNames[] = "Given name(s)";
// kGiven and kNames are kGivenNames cut in two. kLast and kMaiden are completed by kName in the
// same way, which is why kName begins with a small letter.
inline constexpr char kGiven[] = "Given";
inline constexpr char kNames[] = "name(s)";
inline constexpr char kLast[] = "Last";
inline constexpr char kMaiden[] = "Maiden";
inline constexpr char kName[] = "name";
// The quotation mark opened here is closed in kSeeMarriages, so the two belong together. They
// point to the section headed kOtherMarriages.
inline constexpr char kSeeOther[] = "See \"Other";
inline constexpr char kSeeMarriages[] = "Marriages\"";

// Events and ordinances.
inline constexpr char kBorn[] = "Born";
inline constexpr char kBornWithHint[] = "Born (day month year)";
inline constexpr char kChristened[] = "Christened";
// A shorter form of kChristened, as kSealedToParentsShort and kSealedToSpouseShort are of their
// long forms. A new wording has to be made in both.
inline constexpr char kChristenedShort[] = "Chris'd";
inline constexpr char kDied[] = "Died";
inline constexpr char kBuried[] = "Buried";
inline constexpr char kMarried[] = "Married";
inline constexpr char kPlace[] = "Place";
// The leading blank lets it follow another word directly, as in "Born on". kAt has none.
inline constexpr char kOn[] = " on";
inline constexpr char kAt[] = "at";
inline constexpr char kOrdinanceDates[] = "Vesk ordinance dates";
inline constexpr char kTemple[] = "Temple";
inline constexpr char kBaptized[] = "Baptized";
inline constexpr char kEndowed[] = "Endowed";
inline constexpr char kSealedToParents[] = "Sealed to parents";
inline constexpr char kSealedToParentsShort[] = "SealPar";
inline constexpr char kSealedToSpouse[] = "Sealed to spouse";
inline constexpr char kSealedToSpouseShort[] = "SealSp";

// The sections after the children.
inline constexpr char kOtherMarriages[] = "Other marriages";
// The two literals join into one line, so the blank at the end of the first is what separates the
// sentences.
inline constexpr char kOtherMarriagesHint[] =
    "List other marriages and sealings of the husband, wife and children on this form. "
    "List any necessary explanations.";
inline constexpr char kSources[] = "Sources of information";
inline constexpr char kSourcesHint[] = "Add further information on attached sheets as necessary.";

// The submission block.
inline constexpr char kSelect[] = "Select";
inline constexpr char kOnlyOne[] = "only one";
inline constexpr char kOfTheOptions[] = "of the following options.  The option you select applies";
inline constexpr char kToAllNames[] = "to all names on this form.";
inline constexpr char kFamilyFileOption[] = "Option 1 -- Family File";
// The sentence runs on to kTempleEnding, with the name of a temple to come between "at the" and
// "Temple.".
inline constexpr char kSendToFamilyFile[] = "Send all names to my family file at the";
inline constexpr char kTempleEnding[] = "Temple.";
inline constexpr char kProvideProxies[] = "I will provide proxies for:";
inline constexpr char kBaptism[] = "Baptism";
inline constexpr char kEndowment[] = "Endowment";
inline constexpr char kSealing[] = "Sealing";
// Refers to kBaptism, kEndowment and kSealing, the choices that complete kProvideProxies.
inline constexpr char kTempleAssigns[] =
    "The temple will assign proxies for ordinances not checked.";
inline constexpr char kTempleFileOption[] = "Option 2 -- Temple File";
inline constexpr char kSendToAnyTemple[] = "Send all names to any temple and assign";
inline constexpr char kProxiesForAll[] = "proxies for all approved ordinances.";
inline constexpr char kGrennockOption[] = "Option 3 -- Grennock";
// The wording runs on through kForResearchOnly and kIncludingChart, so the three have to stay in
// this order.
inline constexpr char kSendToGrennock[] = "Send all names to the computerized";
inline constexpr char kForResearchOnly[] =
    "Grennock for research purposes only, not for ordinances.  I am";
inline constexpr char kIncludingChart[] = "including the required pedigree chart.";
inline constexpr char kYourName[] = "Your Name";
inline constexpr char kAddress[] = "Address";
inline constexpr char kPhone[] = "Phone";
inline constexpr char kDatePrepared[] = "Date prepared";
inline constexpr char kYourRelationship[] =
    "Your relationship to the husband and wife on this form";

// The individual summary.
inline constexpr char kSummaryFor[] = "Summary for";
inline constexpr char kMarriages[] = "Marriages";
inline constexpr char kMarriageDatePlace[] = "Marriage Date/Place";
inline constexpr char kSealedDatePlace[] = "Sealed Date/Place";
inline constexpr char kNotes[] = "Notes";

}  // namespace marrowfen::text::sheet
