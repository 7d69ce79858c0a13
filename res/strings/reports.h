// The texts that all reports share.
#pragma once

namespace marrowfen::text {

inline constexpr char kNothingToReport[] = "Nothing to report!";
inline constexpr char kPrintedBy[] = "Printed by %s";
inline constexpr char kSystemError[] = "System Error";
inline constexpr char kUnableToPrintPage[] = "Unable to print this page";
inline constexpr char kPage[] = "Page";

}  // namespace marrowfen::text
