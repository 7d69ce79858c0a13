#pragma once

#include <QProxyStyle>

class QFont;
class QLineEdit;

namespace marrowfen {

// How far the marks over capitals such as Å, Ö and É rise above the font's ascent, in pixels.
// The box that a widget gives one line of text ends at the ascent, and cuts off what is above it.
int RiseOfMarks(const QFont& font);

// The desktop's style, less the pictures on OK and Cancel, since the buttons beside them have
// none; and its one-line fields keep the marks over capitals inside a selection.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    // A line edit highlights the height of its line alone, and draws nothing above it while text
    // is selected, so that the marks over selected capitals are lost. This paints them after it.
    class SelectionMarks : public QObject {
    public:
        void Watch(QLineEdit& edit);
        void Unwatch(QLineEdit& edit);
        bool eventFilter(QObject* watched, QEvent* event) override;
    };

    SelectionMarks selectionMarks_;
};

}  // namespace marrowfen
