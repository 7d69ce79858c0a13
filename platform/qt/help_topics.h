// A help topic is one Markdown file in res/help, which the build finds by itself:
//
//     ---
//     contexts: 120, 130
//     keywords: copy, diskette, safety
//     ---
//     # Backup and Restore
//
//     The text, with links such as [Check/Repair](check_repair.md).
//
// The contexts are the numbers that dialogs pass to ShowHelp (res/help_contexts.h). Either line may
// be left out. The contents page links to every topic.
#pragma once

#include <QList>
#include <QStringList>
#include <vector>

namespace platform {

struct HelpTopic {
    QString fileName;
    QString title;
    QList<int> contexts;
    QStringList keywords;
    QString markdown;
};

// The contents page, then the others by title.
const std::vector<HelpTopic>& HelpTopics();

// Null when there is none.
const HelpTopic* TopicOfContext(int context);
const HelpTopic* TopicOfFile(const QString& fileName);

// The topics that hold every word of the query; first by title, then by keywords, then by text.
std::vector<const HelpTopic*> SearchHelp(const QString& query);

}  // namespace platform
