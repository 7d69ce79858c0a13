#pragma once

#include <string>

namespace marrowfen {

class Workspace;

struct ImportOptions {
    bool notes = true;
    bool listingInNotes = false;  // What goes to the listing also goes to the record's notes.
};

// Whether the store can take one more individual and one more marriage. Tells the user if not.
bool HasRoomForImport();

// Adds the individuals and families of a GEDCOM file to the open database, and shows the listing
// of what could not be taken. When it is cancelled or a record cannot be stored, what was stored
// until then stays; for a record that the store refused, the user is told where the import
// stopped, and the listing names every record and link left out. The records reach the disk
// together at the end, all or none. False when the file was not accepted or the store refused
// something.
bool ImportGedcomFile(Workspace& workspace, const std::string& path, ImportOptions options = {});

}  // namespace marrowfen
