#pragma once

#include <string_view>

#include "platform/device_context.h"

namespace marrowfen {

enum class Align { Left, Center, Right };

// For a text that cannot be abbreviated: where it is too wide for the room between left and right,
// it is drawn in smaller type on the same baseline. Returns its width as drawn.
int DrawSqueezed(platform::DeviceContext& dc, int left, int right, int y, std::string_view text,
                 Align align = Align::Left);

}  // namespace marrowfen
