// The records of the open export. False: a write failed, or the user quit.
#pragma once

#include <cstdint>
#include <string>

namespace marrowfen {

struct Submitter;

bool WriteHeaderRecord(const std::string& path, int16_t exportType);
bool WriteSubmitterRecord(const Submitter& submitter);

// The individuals, and then the families.
bool WriteAllRecords();
// The same for the marked ones, with no link to a record that is not.
bool WriteMarkedRecords();

}  // namespace marrowfen
