/*
 * Gives the transfer dialogs the numbers of their help contexts.
 */
#pragma once

namespace marrowfen {

inline constexpr int kHelpImport = 140;
inline constexpr int kHelpExport = 150;
inline constexpr int kHelpTempleNames = 152;
inline constexpr int kHelpTempleInstructions = 153;

}  // namespace marrowfen
