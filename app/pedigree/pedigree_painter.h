#pragma once

#include <QPainter>
#include <string>

#include "app/pedigree/pedigree_colors.h"
#include "app/pedigree/pedigree_layout.h"
#include "app/pedigree/pedigree_tree.h"
#include "platform/qt/screen_text_measurer.h"

namespace marrowfen {

struct AppOptions;

// "1st", "12th", "23rd".
std::string GenerationLabel(int number);

// Outlines a box, a button or the info box, along the centres of its outermost pixels.
void DrawRoundedBox(QPainter& painter, const QRect& rect, const BoxColors& colors);

class PedigreePainter {
public:
    struct Marks {
        int focusedBox = kNoBox;
        int selectedBox = kNoBox;
        bool focusRectangle = false;  // In the selected box.
    };

    PedigreePainter(QWidget& view, const PedigreeTree& tree, const AppOptions& options);

    void PaintPedigree(int firstGenerationNumber, const Marks& marks);
    // Lifts the info box off the boxes that it covers.
    void DrawShadow(const QRect& under);

private:
    void DrawLabels(int firstNumber);
    void DrawBracket(int child);
    void DrawBox(int box, const Marks& marks);
    void DrawName(const CIndividual& person, const QRect& box);
    void DrawNotesMark(const QRect& box, const QColor& color);

    const PedigreeTree& tree_;
    const AppOptions& options_;
    const PedigreeLayout layout_;
    const PedigreeColors colors_;
    const QFont font_;
    const platform::ScreenTextMeasurer measurer_;
    QPainter painter_;
};

}  // namespace marrowfen
