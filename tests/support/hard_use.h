// For tests that break things on purpose.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace test {

// How often a seeded test repeats: `brief`, unless MARROWFEN_ROUNDS asks for a long run.
int Rounds(int brief);

// Runs the work in a process of its own. True when that was killed before the work ended.
bool IsKilledDuring(const std::function<void()>& work);

// The name and bytes of each file in the directory whose name ends so.
using Files = std::map<std::string, std::string>;
Files FilesOf(const std::string& directory, std::string_view ending = "2.dat");
void WriteFiles(const std::string& directory, const Files& files);

// Overwrites bytes of a file, or one 16-bit word.
void Patch(const std::string& path, size_t offset, std::string_view bytes);
void PatchWord(const std::string& path, size_t offset, int word);

// Makes somebody the youngest child of a marriage of their own, which the store refuses to do but
// another program may have done. The database open in the directory is closed and opened again.
void MakeOwnChild(const std::string& directory, int32_t mrin, int32_t rin);

}  // namespace test
