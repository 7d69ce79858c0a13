#pragma once

#include <QFontMetrics>

#include "platform/device_context.h"
#include "platform/qt/qt_text.h"

namespace platform {

// Measures stored text in the pixels that widgets are laid out in.
class ScreenTextMeasurer : public TextMeasurer {
public:
    explicit ScreenTextMeasurer(const QFont& font) : metrics_(font) {}

    int TextWidth(std::string_view text) const override {
        return metrics_.horizontalAdvance(FromStored(text));
    }

private:
    QFontMetrics metrics_;
};

}  // namespace platform
