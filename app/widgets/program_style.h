#pragma once

#include <QProxyStyle>

namespace marrowfen {

// The desktop's style without pictures on OK and Cancel, since the buttons beside them have none.
class PlainButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

}  // namespace marrowfen
