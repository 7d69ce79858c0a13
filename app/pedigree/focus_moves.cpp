/*
 * Works out where a cursor key takes the focus, and whether it presses an arrow button instead.
 * Both functions read only the tree and the focus handed to them, and keep no state. Ask
 * PressesArrow first: for Right on an outer box with an arrow, MoveFocus would merely shift the
 * focus onto that arrow.
 */
#include "app/pedigree/focus_moves.h"

namespace marrowfen {
namespace {

// The nearest filled box, or the nearest arrow, in the order of their numbers.
FocusItem Nearest(const PedigreeTree& tree, FocusItem from, int step) {
    // The search keeps to its kind, boxes or arrows, and passes over gaps. It runs on from one
    // generation into the next, as the numbers do.
    for (int box = from.box + step; box >= 0 && box < kBoxCount; box += step) {
        if (from.onArrow ? tree.HasArrow(box) : tree.At(box) != nullptr) return {box, from.onArrow};
    }
    return from;
}

// From an outer box the focus goes to its arrow, if it has one. Further in, an empty or absent
// parent leaves it on the box.
FocusItem ToParent(const PedigreeTree& tree, int box, int parentBox) {
    if (box >= kFirstOuterBox) return {box, tree.HasArrow(box)};
    return {parentBox != kNoBox && tree.At(parentBox) ? parentBox : box};
}

// From an arrow, the first step leads only to the box beside it.
FocusItem ToChild(FocusItem from, bool allowed) {
    return {from.onArrow || from.box == 0 || !allowed ? from.box : ChildBox(from.box)};
}

}  // namespace

FocusItem MoveFocus(const PedigreeTree& tree, FocusItem from, Qt::Key key) {
    switch (key) {
        case Qt::Key_PageUp:
            return ToParent(tree, from.box, FatherBox(from.box));
        case Qt::Key_PageDown:
            return ToParent(tree, from.box, MotherBox(from.box));
        case Qt::Key_Right:
            return ToParent(tree, from.box, tree.FirstParentBox(from.box));
        case Qt::Key_End:
            // End leads back only from a father's box and Home only from a mother's, so they undo
            // Page Up and Page Down.
            return ToChild(from, IsFatherBox(from.box));
        case Qt::Key_Home:
            return ToChild(from, !IsFatherBox(from.box));
        case Qt::Key_Left:
            return ToChild(from, true);
        case Qt::Key_Up:
            return Nearest(tree, from, -1);
        case Qt::Key_Down:
            return Nearest(tree, from, 1);
        default:
            return from;
    }
}

bool PressesArrow(const PedigreeTree& tree, FocusItem focus, Qt::Key key) {
    if (key == Qt::Key_Right) return tree.HasArrow(focus.box);
    return focus.onArrow && (key == Qt::Key_Space || key == Qt::Key_Return ||
                             key == Qt::Key_PageUp || key == Qt::Key_PageDown);
}

}  // namespace marrowfen
