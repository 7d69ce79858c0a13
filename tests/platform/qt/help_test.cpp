/*
 * Checks the built-in help from three sides: the lookup that leads from a context number to a
 * topic, the text of the topics, and the window that shows and searches them. The expected topics
 * are written out by hand in a switch, so a change to the program's own assignment has to be
 * matched here. The first tests only read the topics and call the lookup and search functions. The
 * last one opens the help window and drives it by keyboard and mouse.
 */
#include "platform/qt/help.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QRegularExpression>

#include "platform/qt/help_topics.h"
#include "res/help_contexts.h"
#include "tests/qt_support/input.h"

namespace platform {
namespace {

using namespace test;
using testing::StartsWith;

// A switch, so that the compiler objects to a context that is missing from it.
std::string TopicMeantBy(marrowfen::HelpContextNumber context) {
    using enum marrowfen::HelpContextNumber;
    // clang-format off
    switch (context) {
        case kHelpMarriageList: return "marriage_list.md";
        case kHelpNewFamily: return "new_database.md";
        case kHelpOpenFamily: return "open_database.md";
        case kHelpBackup: return "backup.md";
        case kHelpRestore: return "restore.md";
        case kHelpImport: return "import.md";
        case kHelpExport: return "export.md";
        case kHelpTempleNames: return "temple_names.md";
        case kHelpTempleInstructions: return "temple_instructions.md";
        case kHelpIndividual: return "individual.md";
        case kHelpNotesSelector: return "notes_selector.md";
        case kHelpNotes: return "notes.md";
        case kHelpFamily: return "family.md";
        // Contexts that share a topic share a return, here and further down, so several numbers
        // may lead to one file.
        case kHelpSpouseOrder: case kHelpChildOrder: return "order.md";
        case kHelpMarriage: return "marriage.md";
        case kHelpFind: return "find.md";
        case kHelpBrowseIndividuals: return "browse_individuals.md";
        case kHelpBrowseMarriages: return "browse_marriages.md";
        case kHelpMerge: return "merge.md";
        case kHelpMergeOptions: return "merge_options.md";
        case kHelpPreferences: return "preferences.md";
        case kHelpSubmitter: return "submitter.md";
        case kHelpCheckRepair: return "check_repair.md";
        case kHelpDatabaseProblem: return "database_problem.md";
        case kHelpPedigreeChart: return "report_pedigree.md";
        case kHelpFamilyGroup: return "report_family_group.md";
        case kHelpAncestry: case kHelpDescendancy: return "report_indented_charts.md";
        case kHelpIndividualSummary: return "report_individual.md";
        case kHelpUnlinked: case kHelpDuplicates: case kHelpByRin:
        case kHelpRinRange: case kHelpByAlpha: case kHelpAlphaRange:
        case kHelpMissingOrdinances: case kHelpMissingSealings: return "report_lists.md";
        case kHelpProblems: case kHelpProblemOptions: return "report_problems.md";
        case kHelpReunion: case kHelpReunionOptions: return "report_reunion.md";
        case kHelpAhnentafel: case kHelpModifiedRegister: return "report_books.md";
    }
    // clang-format on
    return int{context} == kHelpPrinting ? "printing.md" : "";
}

// Walks the plain numbers below kHelpContents, not just the named ones. A number without an
// enumerator falls out of the switch and is expected to have no topic, unless it is kHelpPrinting,
// so a topic that claims a stray number fails too.
TEST(HelpTest, EveryContextOpensItsTopicAndNoTopicClaimsAnother) {
    for (int context = 0; context < kHelpContents; ++context) {
        const HelpTopic* topic = TopicOfContext(context);
        // A null topic counts as an empty name, which is what the switch's fallback gives for an
        // unclaimed number.
        EXPECT_EQ(topic ? topic->fileName.toStdString() : "",
                  TopicMeantBy(marrowfen::HelpContextNumber{context}))
            << context;
    }
}

TEST(HelpTest, EveryTopicIsInTheContentsWithItsOwnContextsAndLinksThatLeadSomewhere) {
    const HelpTopic& contents = HelpTopics().at(0);
    // Compares addresses, not text: the lookup has to return the very object in the list, and the
    // contents page has to stay first in that list.
    ASSERT_EQ(&contents, TopicOfContext(kHelpContents));
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.fileName.toStdString());
        EXPECT_TRUE(topic.markdown.startsWith("# " + topic.title + "\n"));
        // The contents page alone need not be linked from the contents.
        EXPECT_TRUE(&topic == &contents || contents.markdown.contains("(" + topic.fileName + ")"));
        for (const int context : topic.contexts) {
            // If two topics claimed one number, the lookup could give only one of them, and the
            // other would fail here.
            EXPECT_EQ(TopicOfContext(context)->fileName, topic.fileName) << context;
        }
        // Captures what stands between the bracket pair and the next closing parenthesis, so
        // "[Find](find.md)" yields "find.md", which TopicOfFile must know.
        for (const auto& link : QRegularExpression(R"(\]\((.*?)\))").globalMatch(topic.markdown)) {
            EXPECT_TRUE(TopicOfFile(link.captured(1))) << qPrintable(link.captured(1));
        }
    }
}

TEST(HelpTest, TheSearchPutsFirstWhatAUserLooksFor) {
    // Only the first hit is fixed, so the ranking below it may change freely. The last query has
    // an unclosed parenthesis and must simply find nothing, which an empty file name stands for.
    const std::pair<const char*, const char*> cases[] = {{"add child", "family.md"},
                                                         {"delete person", "family.md"},
                                                         {"divorce", "marriage.md"},
                                                         {"RIN", "find.md"},
                                                         {"pdf", "printing.md"},
                                                         {"import gedcom", "import.md"},
                                                         {"duplicates", "merge.md"},
                                                         {"back up", "backup.md"},
                                                         {"undo", "restore.md"},
                                                         {"corrupt", "database_problem.md"},
                                                         {"dates", "dates_and_places.md"},
                                                         {"F8", "ditto.md"},
                                                         {"Ctrl+R", "contents.md"},
                                                         {"stillborn", "dates_and_places.md"},
                                                         {"(xylophone", ""}};
    for (const auto& [query, file] : cases) {
        const std::vector<const HelpTopic*> found = SearchHelp(query);
        EXPECT_EQ(found.empty() ? "" : found[0]->fileName.toStdString(), file) << query;
    }
}

TEST(HelpTest, TheWindowSearchesFollowsLinksAndGoesBack) {
    QMainWindow owner;
    Show(owner);
    ShowHelpSearch();
    Type("SAFETY copy\n");
    // The reference is used to the end of the test, so the later ShowHelp has to reuse this window
    // rather than open another.
    const QWidget& help = *QApplication::activeWindow();
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Backing Up"));
    // The list shrinks to the hits, so it must be shorter than the full set of topics.
    EXPECT_LT(Child<QListWidget>(help, "topicList").count(), std::ssize(HelpTopics()));

    // The keyboard alone has to get from the search to a link in the topic and follow it.
    Press("Tab Tab Return");
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Restoring a Backup"));
    Click(Button(help, "Back"));
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Backing Up"));

    // No topic has the context -1, and the window then falls back to the contents. The search
    // typed next works without a click into its field first.
    ShowHelp(-1);
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Contents"));
    Type("restore\n");
    EXPECT_THAT(TextOf(help, "topicBrowser"), StartsWith("Restoring a Backup"));
}

}  // namespace
}  // namespace platform
