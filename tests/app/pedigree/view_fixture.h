/*
 * Fills a database with a regular pedigree, opens a view on it and lets tests click, hover and
 * read by box number. The constructor has an order to keep: people go in before the marriages that
 * name them, and the workspace opens the database before the view is built on it. Status texts
 * arrive by signal, and `panes` keeps the latest one for each pane.
 */
#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QMouseEvent>
#include <map>

#include "app/model/workspace.h"
#include "app/pedigree/info_box.h"
#include "app/pedigree/thessa_view.h"
#include "tests/qt_support/input.h"
#include "tests/support/database_test.h"

namespace marrowfen {

// Six full generations. The father of RIN n is 2n and the mother 2n + 1, in marriage n; so at the
// start, box b holds RIN b + 1.
class ViewTest : public test::DatabaseTest {
protected:
    static constexpr int32_t kPeople = 63;

    ViewTest() {
        for (int32_t rin = 1; rin <= kPeople; ++rin) {
            // The birth years differ, so a date on show tells which person it belongs to.
            sample::AddPerson("Kim", "Reed", rin % 2 == 0 ? 'M' : 'F', 2000 - rin);
        }
        for (int32_t rin = 1; rin <= kPeople / 2; ++rin) {
            sample::AddMarriage(2 * rin, 2 * rin + 1, {rin});
        }
        workspace.DatabaseOpened(directory);
        // Without a delay the info box follows a mouse move at once, and tests need not wait.
        options.InfoTimeOut = 0;
        view = std::make_unique<CThessaView>(workspace);
        QObject::connect(view.get(), &CThessaView::StatusPaneChanged,
                         [this](int pane, const QString& text) { panes[pane] = text; });
        view->resize(800, 520);
        test::Show(*view);
    }

    QPoint In(int box) const { return view->Layout().BoxRect(box).center(); }
    void ClickBox(int box) { test::Click(*view, In(box)); }
    void DoubleClickBox(int box) { test::DoubleClick(*view, In(box)); }
    void MoveMouse(QPoint to) {
        // Sent straight to the view, so that the place of the real mouse pointer does not matter.
        QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, {}, {});
        QApplication::sendEvent(view.get(), &move);
    }

    QWidget& BackButton() const { return test::Child(*view, "backButton"); }
    QWidget& Arrow(int box) const {
        return test::Child(*view, ("arrowButton" + std::to_string(box)).c_str());
    }
    CInfoBox& InfoBox() const { return test::Child<CInfoBox>(*view, "InfoBox"); }
    std::string Text(const char* control) const { return test::TextOf(*view, control); }
    const std::vector<int32_t>& History() const { return workspace.history.Rins(); }

    static constexpr QPoint kNowhere{2, 2};

    Workspace workspace;
    AppOptions& options = workspace.options;
    std::map<int, QString> panes;
    // Declared last, so that it is destroyed first, while the workspace and the panes that it
    // reports to still exist.
    std::unique_ptr<CThessaView> view;
};

}  // namespace marrowfen
