#pragma once

#include <string>

namespace korveld {

// From now on the sentences show record numbers as the database in that directory has them set.
void ReadBookNumbering(const std::string& directory);

}  // namespace korveld
