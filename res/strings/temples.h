// The temples that the editors offer, in the order of their codes. Only the code is stored.
#pragma once

namespace marrowfen::text {

struct Temple {
    // Has four or five letters in every row. TempleCombo pads a four-letter code from a row with a
    // blank, so "OSLO" here comes back as "OSLO " and a plain comparison of the two fails.
    const char* code;
    // For display: the combo shows it behind the code, as in "OSLO - Oslo, Norway".
    const char* place;
};

// Changing or dropping a code leaves the records that hold it without a row, and the combo then
// shows the bare code, as it does for "OS". The first row matters too: Down in an empty combo
// picks ACCRA, and the dialog test expects that.
inline constexpr Temple kTemples[] = {
    {"ACCRA", "Accra, Ghana"},         {"ADELA", "Adelaide, Australia"},
    {"AMSTD", "Amsterdam, Holland"},   {"ATHEN", "Athens, Greece"},
    {"AUCK", "Auckland, N. Zealand"},  {"BARCE", "Barcelona, Spain"},
    {"BERGN", "Bergen, Norway"},       {"BRUSS", "Brussels, Belgium"},
    {"BUDAP", "Budapest, Hungary"},    {"CAIRO", "Cairo, Egypt"},
    {"CAPET", "Cape Town, S. Africa"}, {"CORK", "Cork, Ireland"},
    {"DAKAR", "Dakar, Senegal"},       {"DELHI", "Delhi, India"},
    {"DUBLN", "Dublin, Ireland"},      {"EDINB", "Edinburgh, Scotland"},
    {"FLORE", "Florence, Italy"},      {"GDANS", "Gdansk, Poland"},
    {"GENEV", "Geneva, Switzerland"},  {"GRAZ", "Graz, Austria"},
    {"HANOI", "Hanoi, Vietnam"},       {"HAVAN", "Havana, Cuba"},
    {"ISTAN", "Istanbul, Turkey"},     {"JAKAR", "Jakarta, Indonesia"},
    {"KRAKW", "Krakow, Poland"},       {"KYOTO", "Kyoto, Japan"},
    {"LAGOS", "Lagos, Nigeria"},       {"LEEDS", "Leeds, England"},
    {"LYON", "Lyon, France"},          {"MALMO", "Malmo, Sweden"},
    {"MILAN", "Milan, Italy"},         {"MUMBA", "Mumbai, India"},
    {"MUNCH", "Munich, Germany"},      {"NAIRB", "Nairobi, Kenya"},
    {"NAPLE", "Naples, Italy"},        {"OSAKA", "Osaka, Japan"},
    {"OSLO", "Oslo, Norway"},          {"OTTAW", "Ottawa, Canada"},
    {"PORTO", "Porto, Portugal"},      {"PRAGU", "Prague, Czechia"},
    {"QUEBC", "Quebec, Canada"},       {"QUITO", "Quito, Ecuador"},
    {"REYKJ", "Reykjavik, Iceland"},   {"RIGA", "Riga, Latvia"},
    {"SEVIL", "Seville, Spain"},       {"SOFIA", "Sofia, Bulgaria"},
    {"TALLN", "Tallinn, Estonia"},     {"TUNIS", "Tunis, Tunisia"},
    {"TURIN", "Turin, Italy"},         {"TURKU", "Turku, Finland"},
    {"VALPO", "Valparaiso, Chile"},    {"VENIC", "Venice, Italy"},
    {"VIENN", "Vienna, Austria"},      {"WARSW", "Warsaw, Poland"},
    {"YORK", "York, England"},         {"ZAGRB", "Zagreb, Croatia"},
    {"ZURIC", "Zurich, Switzerland"},
};

}  // namespace marrowfen::text
