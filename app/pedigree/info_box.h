#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "app/model/family.h"
#include "app/model/options.h"
#include "app/pedigree/key_strokes.h"

namespace Ui {
class InfoBox;
}

namespace marrowfen {

// The user has picked a relative in the info box, to become the primary.
struct UM_SYNCHISTORY {
    enum Kind { kSpouse, kChild };

    Kind kind;
    int32_t targetRin;
    int32_t mrin;  // The marriage on show.
};

// Floats beside a box of the pedigree, and tells the dates of its individual and, in the full form,
// the spouses and children. The view decides when and where.
class CInfoBox : public QWidget {
    Q_OBJECT

public:
    CInfoBox(const AppOptions& options, QWidget* parent);
    ~CInfoBox() override;

    // Only while it is hidden.
    void SetTextFont(const QFont& font);
    // Reads the individual and takes the size of that form. It starts at the marriage given, else
    // at the first. False when the individual is gone.
    bool Fill(int32_t rin, int32_t mrin, InfoBoxStyle style);
    // Hides and empties it, and gives the focus back to the view.
    void Hide();

    bool ShowsFamily() const;
    int FullHeight() const { return fullHeight_; }
    // As Tab and Shift+Tab do from the view: on the spouses, or on the children.
    void TakeFocus(bool first);

signals:
    void RelativePicked(const marrowfen::UM_SYNCHISTORY& pick);
    void Cancelled();
    void StatusPaneChanged(int pane, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* control, QEvent* event) override;

private:
    void SetForm(InfoBoxStyle style);
    void FillSpouses();
    void ShowMarriage(int index);
    void FillLines();
    void FillChildren();
    int RowHeight() const;
    QString NameOf(const CIndividual& relative) const;

    bool FilterEnter(const QObject* control, const QKeyEvent& event);
    bool FilterSpouseClick(const QMouseEvent& event);
    void PickSpouse();
    void PickChild();

    const AppOptions& options_;
    std::unique_ptr<Ui::InfoBox> ui_;
    int fullHeight_ = 0;
    IndividualPtr person_;
    MarriagePtr marriage_;
    KeyStrokes keys_;
    QTimer popupTimer_;
};

}  // namespace marrowfen
