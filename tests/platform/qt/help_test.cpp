#include "platform/qt/help.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QRegularExpression>

#include "platform/qt/help_topics.h"
#include "tests/qt_support/input.h"

namespace platform {
namespace {

using namespace test;
using testing::StartsWith;

TEST(HelpTest, EveryTopicHasATitleItsOwnContextsAndLinksThatLeadSomewhere) {
    ASSERT_EQ(&HelpTopics().at(0), TopicOfContext(kHelpContents));
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.fileName.toStdString());
        EXPECT_TRUE(topic.markdown.startsWith("# " + topic.title + "\n"));
        for (const int context : topic.contexts) {
            EXPECT_EQ(TopicOfContext(context)->fileName, topic.fileName) << context;
        }
        for (const auto& link : QRegularExpression(R"(\]\((.*?)\))").globalMatch(topic.markdown)) {
            EXPECT_TRUE(TopicOfFile(link.captured(1))) << qPrintable(link.captured(1));
        }
    }
}

TEST(HelpTest, TheWindowSearchesFollowsLinksAndGoesBack) {
    QMainWindow owner;
    Show(owner);
    ShowHelpSearch();
    Type("SAFETY copy\n");
    const QWidget& help = *QApplication::activeWindow();
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Backing Up"));
    EXPECT_LT(Child<QListWidget>(help, "topicList").count(), std::ssize(HelpTopics()));

    Press("Tab Tab Return");
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Restoring a Backup"));
    Click(Button(help, "Back"));
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Backing Up"));

    ShowHelp(-1);
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Contents"));
}

}  // namespace
}  // namespace platform
