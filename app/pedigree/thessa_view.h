#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "app/model/view_messages.h"
#include "app/pedigree/focus_moves.h"
#include "app/pedigree/key_strokes.h"
#include "app/pedigree/pedigree_layout.h"
#include "app/pedigree/pedigree_tree.h"

namespace marrowfen {

class CInfoBox;
class NavButton;
class Workspace;
struct UM_SYNCHISTORY;

// The five-generation pedigree. It is the workspace's view for as long as it lives: it starts at
// the start individual of the open database, if there is one, and records the last individual when
// it is destroyed. Commands talk to it through the workspace.
class CThessaView : public QWidget, public WorkspaceView {
    Q_OBJECT

public:
    explicit CThessaView(Workspace& workspace, QWidget* parent = nullptr);
    ~CThessaView() override;

    void Send(const ViewMessage& message) override;
    ViewPosition Position() const override;

    const PedigreeTree& Tree() const { return tree_; }
    PedigreeLayout Layout() const { return PedigreeLayout(size()); }
    FocusItem Focus() const { return focus_; }
    int SelectedBox() const { return selectedBox_; }

signals:
    // The pedigree was loaded or the focus moved, so other commands may apply now.
    void PositionChanged();
    // Pane 1 counts marriages ("M: 2") and pane 2 children ("C: 5"). An empty text clears it.
    void StatusPaneChanged(int pane, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Handle(const UM_BEGINMODAL& message);
    void Handle(const UM_ENDMODAL& message);
    void Handle(const UM_GOTORIN& message);
    void Handle(const UM_UPDATEINDIVIDUAL& message);
    void Handle(const UM_SYNCHISTORY& message);

    // Navigation.
    void Load(int32_t rin, int32_t spouseMrin = 0);
    void MakePrimary(int box);
    void OnArrowButton(int box);
    void OnBackButton();
    void OnKey(Qt::Key key);
    void MoveFocusTo(FocusItem item);

    // Focus, selection and hover.
    void SetFocusItem(FocusItem item);
    void Click(int box);
    void Hover(int box);
    void ShowHovered();
    void ShowInfoBox();
    void Deselect();

    void CreateButtons();
    void Refresh();
    // kNoBox also for an empty box.
    int FilledBoxAt(QPoint point) const;

    Workspace& workspace_;
    PedigreeTree tree_;
    FocusItem focus_;
    int selectedBox_ = kNoBox;
    int describedBox_ = kNoBox;  // By the info box: the selected box, else the one hovered over.
    int hoverBox_ = kNoBox;      // For which the timer runs.
    QTimer hoverTimer_;
    QPoint lastMouse_;
    KeyStrokes keys_;
    int modalDepth_ = 0;
    QWidget* focusBeforeModal_ = nullptr;

    NavButton* backButton_ = nullptr;
    std::array<NavButton*, kBoxCount - kFirstOuterBox> arrowButtons_{};
    CInfoBox* infoBox_ = nullptr;
};

}  // namespace marrowfen
