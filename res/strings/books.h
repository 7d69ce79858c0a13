// The texts of the Ahnentafel and the Modified Register, other than their sentences.
#pragma once

namespace marrowfen::text {

// Supplies titles, index headings, joining phrases and file messages for two book reports. Phrases
// with spaces at their ends are meant to be joined to names or numbers, so those spaces must stay.
inline constexpr char kAhnentafel[] = "Ahnentafel";
inline constexpr char kModifiedRegister[] = "Modified Register";
inline constexpr char kAhnentafelChartFor[] = "Ahnentafel Chart for ";
inline constexpr char kAncestorsOf[] = "Ancestors of ";
inline constexpr char kDescendantsOf[] = "Descendants of ";
inline constexpr char kBookGeneration[] = "Generation";
inline constexpr char kIsPrintedAs[] = " is printed as ";
inline constexpr char kOnPage[] = " on page ";
inline constexpr char kNotesAppendix[] = "Appendix A  -  Notes";
inline constexpr char kSpouseMark[] = "S";

inline constexpr char kBookIndex[] = "Index";
inline constexpr char kBookIndexName[] = "Name";
inline constexpr char kBookIndexId[] = "ID";
inline constexpr char kBookIndexNotes[] = "Notes";
inline constexpr char kBookIndexEntry[] = "Entry";

inline constexpr char kBookTextFile[] = "Text File";
// The %s takes the report's name.
inline constexpr char kNoSpaceForBook[] = "Insufficient Disk Space to Complete the %s Report";
// Takes three strings in this order: the report's name, the file, and a closing text set off by an
// empty line.
inline constexpr char kBookNotWritten[] = "Unable to write the %s Report to the file\n%s\n\n%s";

}  // namespace marrowfen::text
