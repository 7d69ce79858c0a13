#pragma once

namespace platform {

// The context of the contents page, which also stands in for a context without a topic.
inline constexpr int kHelpContents = 700;
inline constexpr int kHelpPrinting = 405;

// Both open the help window and return at once. It can be used beside a modal dialog.
void ShowHelp(int context);
void ShowHelpSearch();

}  // namespace platform
