/*
 * Ties a search field, a list of hits and a page together through a history of visited topics.
 * Typing refills the list; choosing a row, following a link or asking for a context goes through
 * Visit, which extends the history and shows its last topic. The list and the history point into
 * the vector of HelpTopics, which outlives the window. The list's signals are blocked while code
 * refills or marks it, because a change of row counts as a visit.
 */
#include "platform/qt/help_window.h"

#include <QTextBlock>
#include <QTextTable>
#include <algorithm>

#include "platform/qt/help.h"
#include "platform/qt/help_topics.h"
#include "ui_help_window.h"

namespace platform {
namespace {

constexpr int kPageMargin = 14;
constexpr int kSpaceAboveHeading = 14;
constexpr int kSpaceBelowHeading = 6;
constexpr int kSpaceAroundTable = 8;
constexpr int kCellPadding = 4;

// Qt's Markdown reader sets headings as tight as lines of a paragraph.
void SpaceHeadings(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0) continue;
        // The page margin is space enough above a heading that opens the page.
        format.setTopMargin(block == document.begin() ? 0 : kSpaceAboveHeading);
        format.setBottomMargin(kSpaceBelowHeading);
        QTextCursor(block).setBlockFormat(format);
    }
}

// It also crams the cells of a table into double frames.
void SpaceTables(QTextDocument& document) {
    // These are the top-level frames; a table nested in another frame keeps its format.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellPadding(kCellPadding);
        format.setTopMargin(kSpaceAroundTable);
        format.setBottomMargin(kSpaceAroundTable);
        table->setFormat(format);
    }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), ui_(std::make_unique<Ui::HelpWindow>()) {
    ui_->setupUi(this);
    // The pointer in RaiseHelpWindow becomes null with the deletion, so the next call for help
    // starts a new window with an empty history.
    setAttribute(Qt::WA_DeleteOnClose);
    ui_->topicBrowser->document()->setDocumentMargin(kPageMargin);

    connect(ui_->searchEdit, &QLineEdit::textChanged, this, &HelpWindow::ListTopics);
    connect(ui_->searchEdit, &QLineEdit::returnPressed, this, [this] {
        // The change of row visits the first hit. With no hits there is no change, and the page
        // stays.
        ui_->topicList->setCurrentRow(0);
        ui_->topicList->setFocus();
    });
    connect(ui_->topicList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Visit(listed_[row]);
    });
    connect(ui_->topicBrowser, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    connect(ui_->contentsButton, &QPushButton::clicked, this,
            [this] { ShowContext(kHelpContents); });
    connect(ui_->backButton, &QPushButton::clicked, this, &HelpWindow::GoBack);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // An empty query matches all topics, so the list starts out full.
    ListTopics({});
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::ShowContext(int context) {
    const HelpTopic* topic = TopicOfContext(context);
    // Comes before Visit: clearing a search lists all topics again, so that the row of the new one
    // can be found and marked.
    ui_->searchEdit->clear();
    Visit(topic ? topic : TopicOfContext(kHelpContents));
    // What is typed next is most likely a word to look for.
    ui_->searchEdit->setFocus();
}

void HelpWindow::StartSearch() {
    if (history_.empty()) ShowContext(kHelpContents);
    ui_->searchEdit->selectAll();
    ui_->searchEdit->setFocus();
}

void HelpWindow::ListTopics(const QString& query) {
    // listed_ is replaced before the rows are, so a change of row reported meanwhile would visit a
    // topic that nobody chose.
    const QSignalBlocker quiet(ui_->topicList);
    listed_ = SearchHelp(query);
    ui_->topicList->clear();
    for (const HelpTopic* topic : listed_) ui_->topicList->addItem(topic->title);
}

void HelpWindow::FollowLink(const QUrl& link) {
    // A link such as check_repair.md is looked up by its file name; one that names no topic gives
    // null, which Visit ignores.
    Visit(TopicOfFile(link.fileName()));
}

void HelpWindow::Visit(const HelpTopic* topic) {
    if (!topic) return;
    // Visiting the topic on show adds nothing, so that Back does not lead to the same page. After
    // A, B, a visit to A makes A, B, A.
    if (history_.empty() || history_.back() != topic) history_.push_back(topic);
    ShowCurrentTopic();
}

void HelpWindow::GoBack() {
    // Needs two entries, one to drop and one to show; ShowCurrentTopic enables the button on that
    // condition.
    history_.pop_back();
    ShowCurrentTopic();
}

void HelpWindow::ShowCurrentTopic() {
    ui_->topicBrowser->setMarkdown(history_.back()->markdown);
    // setMarkdown builds the document's contents anew, so the spacing has to be applied after it
    // each time.
    SpaceHeadings(*ui_->topicBrowser->document());
    SpaceTables(*ui_->topicBrowser->document());
    ui_->backButton->setEnabled(history_.size() > 1);

    const QSignalBlocker quiet(ui_->topicList);
    const auto row = std::ranges::find(listed_, history_.back());
    // No row is marked when the topic is not among the hits, as after following a link during a
    // search.
    ui_->topicList->setCurrentRow(row == listed_.end() ? -1 : int(row - listed_.begin()));
}

}  // namespace platform
