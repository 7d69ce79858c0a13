#include "reports/lists/contact_list.h"

#include <algorithm>

#include "app/model/name.h"
#include "corestore/korveld/list_pages.h"
#include "corestore/shared/queries.h"
#include "corestore/shared/work_files.h"
#include "platform/file.h"
#include "platform/host.h"
#include "platform/text.h"
#include "reports/job/control_notes.h"
#include "reports/job/report_text.h"
#include "res/strings/lists.h"

namespace marrowfen {
namespace {

constexpr int kPhoneList = 0;
constexpr int kNameColumns = 48;
constexpr int kPhoneColumns = 20;
constexpr size_t kLongestContactName = 120;
constexpr char kLineEnd[] = "\r\n";

std::string NoteOf(int32_t rin, const char* tag) {
    return rin != 0 ? std::string(platform::Trim(korveld::TagNotesOf(rin, tag))) : std::string();
}

// Those that are not empty.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find(kLineEnd), text.size());
        lines.push_back(platform::Trim(text.substr(0, end)));
        text = platform::Trim(text.substr(end));
    }
    return lines;
}

std::string OnOneLine(std::string_view text) {
    std::string joined;
    for (const std::string_view line : LinesOf(text)) {
        joined.append(joined.empty() ? "" : " ").append(line);
    }
    return joined;
}

// What one person's notes say of how to reach them.
struct Contact {
    bool refuses = false;
    std::string name;
    std::string data;  // The telephone number or the address.
};

Contact ContactOf(int32_t rin, const char* dataTag) {
    const auto isRefusal = [](std::string_view line) {
        return platform::EqualsIgnoringCase(line, "NC") ||
               platform::EqualsIgnoringCase(line, "No Contact");
    };
    const std::string name = NoteOf(rin, kContactNameTag);
    // A refusal holds whatever other contact names the person has, and gives nothing away.
    if (std::ranges::any_of(LinesOf(name), isRefusal)) return {.refuses = true};
    return {.name = OnOneLine(name).substr(0, kLongestContactName), .data = NoteOf(rin, dataTag)};
}

int32_t FirstSpouseOf(int32_t rin) {
    const std::vector<int32_t> marriages = korveld::MarriagesOf(rin);
    return marriages.empty() ? 0 : korveld::CoupleOf(marriages.front()).PartnerOf(rin);
}

bool IsListedWithoutData(const CIndividual& person, const AppOptions& options) {
    const int born = BeginningOf(person).date.year;
    return options.FamReunAll && born != 0 && born < options.FamReunYr;
}

std::string PhoneEntry(const std::string& name, const std::string& telephone) {
    if (telephone.empty()) return name.substr(0, kNameColumns) + kLineEnd;
    return platform::Format("%-*.*s %*.*s%s", kNameColumns, kNameColumns, name.c_str(),
                            kPhoneColumns, kPhoneColumns, OnOneLine(telephone).c_str(), kLineEnd);
}

std::string AddressEntry(const std::string& name, const std::string& address) {
    return name + kLineEnd + address + kLineEnd + kLineEnd;
}

// Empty for someone who is left out.
std::string EntryFor(const CIndividual& person, const AppOptions& options) {
    const bool isPhoneList = options.FamReunType == kPhoneList;
    const char* dataTag = isPhoneList ? kTelephoneTag : kMailAddressTag;
    Contact contact = ContactOf(person.rin, dataTag);
    if (contact.refuses) return {};

    const Contact spouse = ContactOf(FirstSpouseOf(person.rin), dataTag);
    if (contact.data.empty()) contact.data = spouse.data;
    if (contact.data.empty() && !IsListedWithoutData(person, options)) return {};

    if (contact.name.empty()) contact.name = spouse.name;
    if (contact.name.empty()) {
        contact.name = isPhoneList ? ShortenName(person, options, {kNameColumns})
                                   : FormatIndividualName(person, options);
    }
    return (isPhoneList ? PhoneEntry : AddressEntry)(contact.name, contact.data);
}

bool WriteEntries(const std::string& path, const AppOptions& options) {
    platform::FileWriter file(path, platform::FileWriter::Target::Output);
    if (!file.Ok()) {
        korveld::ReportOpenError(text::list::kContactListTitle, text::list::kContactListFile);
        return false;
    }
    for (int32_t n = 0; const int32_t rin = GETNEXTLIVINGDESC(n); ++n) {
        if (const auto person = LoadIndividual(rin, Level::Full)) {
            // Laid out in stored text, whose characters are one byte each, so that the columns
            // line up, and written as the desktop's other programs read text. A control character
            // that an older database holds is a blank.
            std::string entry = EntryFor(*person, options);
            platform::BlankControls(entry, platform::LineBreaks::Kept);
            file.Write(platform::StoredToUtf8(entry));
        }
    }
    if (file.Finish()) return true;

    // Part of a list would pass for all of it, so the file that was there stays.
    const std::string reason = platform::LastErrorText();
    platform::Warn(
        platform::Format(text::list::kContactListNotWritten, path.c_str(), reason.c_str()) +
            "\n\n" + file.WhatStays(),
        text::list::kContactListTitle);
    return false;
}

}  // namespace

bool WriteFamilyReunionList(const std::string& path, int32_t startRin, const AppOptions& options) {
    const platform::BusyCursor busy;
    const bool written = DOLIVINGDESCLIST(startRin) && WriteEntries(path, options);
    PURGELIVINGDESCLIST();
    if (written) platform::CurrentHost().ShowTextFile(path);
    return written;
}

}  // namespace marrowfen
