/*
 * Derives the pedigree's colours from the desktop palette by mixing pairs of its roles. Only the
 * shadow is fixed.
 */
#include "app/pedigree/pedigree_colors.h"

#include <QPalette>
#include <cmath>

namespace marrowfen {
namespace {

// A share of 0 gives the ground and 1 the tint. Alpha is not carried over, so the result is
// opaque.
QColor Mix(const QColor& ground, const QColor& tint, float share) {
    return QColor::fromRgbF(std::lerp(ground.redF(), tint.redF(), share),
                            std::lerp(ground.greenF(), tint.greenF(), share),
                            std::lerp(ground.blueF(), tint.blueF(), share));
}

}  // namespace

PedigreeColors::PedigreeColors(const QPalette& palette) {
    // The focused box is what an open dialog is about, so it does not fade with the window.
    const auto color = [&palette](QPalette::ColorRole role) {
        return palette.color(QPalette::Active, role);
    };
    const QColor window = color(QPalette::Window);
    const QColor ink = color(QPalette::WindowText);
    const QColor paper = color(QPalette::Base);
    const QColor accent = color(QPalette::Highlight);

    // Mixing towards the ink darkens on a light theme and lightens on a dark one, so borders and
    // lines stand out on both.
    empty = {Mix(window, paper, 0.25F), Mix(window, ink, 0.14F), ink};
    filled = {paper, Mix(window, ink, 0.34F), color(QPalette::Text)};
    focused = {Mix(paper, accent, 0.22F), accent, color(QPalette::Text)};
    selected = {accent, Mix(accent, ink, 0.25F), color(QPalette::HighlightedText)};
    connector = Mix(window, ink, 0.42F);
    label = Mix(window, ink, 0.62F);
    // Alpha is 14 of 255, about 5 percent. DrawShadow lays five such shapes over one another,
    // which comes to about 25 percent where all of them overlap.
    shadow = QColor(0, 0, 0, 14);
}

}  // namespace marrowfen
