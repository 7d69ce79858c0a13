/*
 * Gives help topics distinct numbers, so that code can name a topic instead of repeating its
 * number.
 */
#pragma once

namespace marrowfen {

inline constexpr int kHelpNewFamily = 100;
inline constexpr int kHelpOpenFamily = 110;
inline constexpr int kHelpBackup = 120;
inline constexpr int kHelpRestore = 130;
inline constexpr int kHelpPreferences = 340;
inline constexpr int kHelpSubmitter = 344;
inline constexpr int kHelpCheckRepair = 350;
inline constexpr int kHelpDatabaseProblem = 355;

}  // namespace marrowfen
