/*
 * Carries out an export request: it passes the options to the library, opens a session on the
 * file, writes the records and closes the session. The result is true only if both writing and
 * closing succeed.
 */
#include "app/transfer/core/export.h"

#include <algorithm>

#include "app/model/workspace.h"
#include "app/transfer/core/export_records.h"
#include "app/transfer/core/gedcom_session.h"

namespace marrowfen {
namespace {

void SetOptions(const ExportRequest& request) {
    TRELOXSETEXPTYPE(request.type, EXPOPT_TYPE);
    TRELOXSETEXPTYPE(request.advanced, EXPOPT_TAGGEDNOTES);
    TRELOXSETNOTESOPT((request.regularNotes ? NOTESEL_UNTAGGED : NOTESEL_NONE) |
                          (request.sourceNotes ? NOTESEL_TAGGED : NOTESEL_NONE),
                      NOTESOPT_NOTES);
    TRELOXSETNOTESOPT(request.controlNotes, NOTESOPT_CONTACTLINES);
}

bool WriteFile(const std::string& path, const ExportRequest& request, const Submitter& submitter) {
    // One selection of everything makes the others irrelevant, so no marking is done.
    const bool all = std::ranges::count(request.selections, EXPSEL_ALL, &ExportSelection::kind) > 0;
    // The order of the terms is the order in the file, and the first failure stops the rest.
    // Marking comes first because WriteMarkedRecords depends on it.
    return (all || MarkSelections(request.selections)) && WriteHeaderRecord(path, request.type) &&
           (!request.submitter || WriteSubmitterRecord(submitter)) &&
           (all ? WriteAllRecords() : WriteMarkedRecords()) && TRELOXSETTRAILERRECORD();
}

}  // namespace

bool ExportGedcomFile(const Workspace& workspace, const std::string& path,
                      const ExportRequest& request) {
    SetOptions(request);
    CGedcomSession session(path, workspace.Directory(), CGedcomSession::Direction::Export);
    if (!session.IsOpen()) return false;
    // Each piece that fails has told the user why, and what stays of the file.
    const bool written = WriteFile(path, request, workspace.options.submitter);
    // Close stands first so that it runs even after a failed write.
    return session.Close() && written;
}

}  // namespace marrowfen
