#include "platform/qt/help_topics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/qt/help.h"

namespace platform {
namespace {

// The rest of the first line that starts with the prefix.
QString LineAfter(const QString& text, const QString& prefix) {
    const QRegularExpression line("^" + prefix + "(.*)$", QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

QStringList ListAfter(const QString& text, const QString& prefix) {
    return LineAfter(text, prefix).split(QRegularExpression(", *"), Qt::SkipEmptyParts);
}

HelpTopic ReadTopic(const QFileInfo& info) {
    QFile file(info.filePath());
    const QString text = file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : "";
    const QString header = text.left(text.indexOf("# "));

    HelpTopic topic{.fileName = info.fileName(),
                    .title = LineAfter(text, "# "),
                    .keywords = ListAfter(header, "keywords:"),
                    .markdown = text.mid(header.size())};
    for (const QString& context : ListAfter(header, "contexts:")) topic.contexts << context.toInt();
    return topic;
}

std::vector<HelpTopic> ReadTopics() {
    std::vector<HelpTopic> topics;
    for (const QFileInfo& info : QDir(":/help").entryInfoList()) topics.push_back(ReadTopic(info));
    std::ranges::sort(topics, {}, [](const HelpTopic& topic) {
        return std::pair(!topic.contexts.contains(kHelpContents), topic.title.toLower());
    });
    return topics;
}

template <typename Predicate>
const HelpTopic* FindTopic(Predicate matches) {
    const auto found = std::ranges::find_if(HelpTopics(), matches);
    return found == HelpTopics().end() ? nullptr : &*found;
}

bool HoldsAll(const QString& text, const QStringList& words) {
    return std::ranges::all_of(
        words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

}  // namespace

const std::vector<HelpTopic>& HelpTopics() {
    static const std::vector<HelpTopic> topics = ReadTopics();
    return topics;
}

const HelpTopic* TopicOfContext(int context) {
    return FindTopic([&](const HelpTopic& topic) { return topic.contexts.contains(context); });
}

const HelpTopic* TopicOfFile(const QString& fileName) {
    return FindTopic([&](const HelpTopic& topic) { return topic.fileName == fileName; });
}

std::vector<const HelpTopic*> SearchHelp(const QString& query) {
    const QStringList words = query.split(' ', Qt::SkipEmptyParts);
    std::vector<const HelpTopic*> byKeyword;
    std::vector<const HelpTopic*> byText;
    for (const HelpTopic& topic : HelpTopics()) {
        const QString keywords = topic.title + ' ' + topic.keywords.join(' ');
        if (HoldsAll(keywords, words)) {
            byKeyword.push_back(&topic);
        } else if (HoldsAll(keywords + ' ' + topic.markdown, words)) {
            byText.push_back(&topic);
        }
    }
    byKeyword.insert(byKeyword.end(), byText.begin(), byText.end());
    return byKeyword;
}

}  // namespace platform
