/*
 * Picks the events that stand for the beginning and end of a life, and words the page label.
 */
#include "reports/job/report_text.h"

#include "platform/text.h"
#include "res/strings/reports.h"

namespace marrowfen {

// The christening is returned even when it has no date, so a caller must still test for one.
const CEvent& BeginningOf(const CIndividual& person) {
    return HasDate(person.detail->birth.date) ? person.detail->birth : person.Full().christening;
}

const CEvent& EndOf(const CIndividual& person) {
    return HasDate(person.detail->death.date) ? person.detail->death : person.Full().burial;
}

std::string PageLabel(int page) {
    return platform::Format("%s  %d", text::kPage, page);
}

}  // namespace marrowfen
