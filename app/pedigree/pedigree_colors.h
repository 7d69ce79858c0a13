#pragma once

#include <QColor>

class QPalette;

namespace marrowfen {

struct BoxColors {
    QColor fill;
    QColor border;
    QColor text;
};

// All are mixed from the desktop's palette, so they suit a dark theme as well as a light one.
struct PedigreeColors {
    explicit PedigreeColors(const QPalette& palette);

    BoxColors empty;
    BoxColors filled;
    BoxColors focused;
    BoxColors selected;
    QColor connector;
    QColor label;
    QColor shadow;
};

}  // namespace marrowfen
