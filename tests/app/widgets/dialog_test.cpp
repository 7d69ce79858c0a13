#include "app/widgets/dialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/program_style.h"
#include "platform/qt/help.h"
#include "platform/qt/help_window.h"
#include "tests/qt_support/drive.h"

namespace marrowfen {
namespace {

using namespace test;

struct SampleForm {
    void setupUi(QDialog* dialog) {
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(edit = new QLineEdit);
        layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                               QDialogButtonBox::Help));
    }

    QLineEdit* edit = nullptr;
};

class SampleDlg : public Dialog {
public:
    SampleDlg() : Dialog(platform::kHelpContents) { SetUp(form); }

    SampleForm form;
};

TEST(DialogTest, TheKeyboardReturnsToADialogAfterAnInnerOne) {
    SampleDlg outer;
    EXPECT_TRUE(RunDialog(outer, [&](SampleDlg&) {
        Type("a");
        SampleDlg inner;
        EXPECT_EQ(inner.parent(), &outer);
        EXPECT_FALSE(RunDialog(inner, Cancel));
        Type("b\n");
    }));
    EXPECT_EQ(outer.form.edit->text(), "ab");
}

// Fields and buttons gain nothing from a larger window, a list does.
TEST(DialogTest, OnlyADialogWithAListCanBeResized) {
    for (const bool hasList : {false, true}) {
        SampleDlg dialog;
        if (hasList) dialog.layout()->addWidget(new QListWidget);
        RunDialog(dialog, [&](SampleDlg&) {
            EXPECT_EQ(dialog.minimumSize() == dialog.maximumSize(), !hasList);
            Press("Esc");
        });
    }
}

int InkIn(const QImage& image, QRgb paper) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != paper;
    return ink;
}

// A name such as ÅNGSTRÖM keeps its ring and dots in a label of a single line.
TEST(DialogTest, ALabelShowsTheMarksOverCapitals) {
    const QString name = QStringLiteral(u"Åsa ÅNGSTRÖM, Élise MÜLLER");
    SampleDlg dialog;
    auto* label = new QLabel(name);
    dialog.layout()->addWidget(label);
    RunDialog(dialog, [&](SampleDlg&) {
        const QRgb paper = label->palette().color(QPalette::Window).rgb();
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QFontMetrics metrics(label->font());
        QImage whole(metrics.horizontalAdvance(name) + 8, 4 * metrics.height(),
                     QImage::Format_RGB32);
        whole.fill(paper);
        QPainter painter(&whole);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(4, 2 * metrics.height(), name);
        painter.end();
        EXPECT_EQ(InkIn(shown, paper), InkIn(whole, paper));
        Press("Esc");
    });
}

// Pixels that differ between the field with the marked text and with the same text unmarked,
// when the cursor is at its end and those last characters are selected.
int InkOfMarks(QLineEdit& edit, const QString& marked, qsizetype selected) {
    QImage shown[2];
    for (const bool marks : {false, true}) {
        edit.setText(marks ? marked
                           : marked.normalized(QString::NormalizationForm_D)
                                 .remove(QRegularExpression(QStringLiteral("\\p{Mn}"))));
        // From the start, so that the field scrolls to the end alike for both.
        edit.setCursorPosition(0);
        static_cast<void>(edit.grab());
        edit.setSelection(static_cast<int>(marked.size() - selected), static_cast<int>(selected));
        shown[marks] = edit.grab().toImage();
    }
    int ink = 0;
    for (int y = 0; y < shown[0].height(); ++y)
        for (int x = 0; x < shown[0].width(); ++x)
            ink += shown[0].pixel(x, y) != shown[1].pixel(x, y);
    return ink;
}

// The marks rise above the line that the highlight of a selection covers, and the field draws
// nothing there while it shows a selection.
TEST(DialogTest, AOneLineFieldShowsTheMarksOverSelectedCapitals) {
    const QString name = QStringLiteral(u"Åsa ÅNGSTRÖM, Élise MÜLLER");
    ProgramStyle style;
    QLineEdit edit;
    edit.setStyle(&style);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    edit.setFont(font);
    ASSERT_GT(RiseOfMarks(font), 1);
    // Whole in a wide field, and the end of it in one that has scrolled to it.
    for (const int width : {2 * edit.fontMetrics().horizontalAdvance(name), 120}) {
        SCOPED_TRACE(width);
        edit.resize(width, edit.sizeHint().height());
        const int unselected = InkOfMarks(edit, name, 0);
        ASSERT_GT(unselected, 20);
        for (const qsizetype selected : {qsizetype{6}, name.size()}) {
            EXPECT_NEAR(InkOfMarks(edit, name, selected), unselected, unselected / 20) << selected;
        }
    }
}

TEST(DialogTest, ABlockedWindowCannotKeepTheKeyboard) {
    SampleDlg outer;
    RunDialog(outer, [&](SampleDlg&) {
        SampleDlg inner;
        EXPECT_TRUE(RunDialog(inner, [&](SampleDlg&) {
            outer.activateWindow();
            Settle();
            EXPECT_TRUE(QTest::qWaitFor([&] { return inner.isActiveWindow(); }));
            Press("Return");
        }));
        Press("Esc");
    });
}

TEST(DialogTest, HelpOpensBesideAModalDialog) {
    SampleDlg dialog;
    RunDialog(dialog, [&](SampleDlg&) {
        for (const bool byKey : {true, false}) {
            byKey ? Press("F1") : Click(Button(dialog, "Help"));
            auto* help = dialog.findChild<platform::HelpWindow*>();
            ASSERT_TRUE(help && help->isActiveWindow());
            Press("Esc");
            EXPECT_TRUE(dialog.isActiveWindow());
        }
        Click(Button(dialog, "Cancel"));
    });
}

TEST(DriveTest, AMistakenTestFailsAndDoesNotHang) {
    EXPECT_NONFATAL_FAILURE(SampleDlg().Run(), "was not expected");
    EXPECT_NONFATAL_FAILURE(Drive([] { SampleDlg().Run(); }, [](QDialog&) {}), "was left open");
    EXPECT_NONFATAL_FAILURE(Drive([] {}, Cancel), "did not appear");
}

}  // namespace
}  // namespace marrowfen
