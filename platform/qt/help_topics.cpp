/*
 * Reads the help topics from the program's resources and finds them by context number, file name
 * or search words. The first call of HelpTopics reads and sorts them all; later calls share that
 * vector. Lookups and searches return pointers into it, which stay valid because it is not changed
 * again. A search turns each word into a pattern and ranks a topic by the narrowest part that
 * holds them all.
 */
#include "platform/qt/help_topics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/qt/help.h"

namespace platform {
namespace {

constexpr int kLongestUninflected = 3;

// The rest of the first line that starts with the prefix.
QString LineAfter(const QString& text, const QString& prefix) {
    // The prefix goes into the pattern unescaped, so it must hold no special characters. Without a
    // match the result is empty.
    const QRegularExpression line("^" + prefix + "(.*)$", QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

QStringList ListAfter(const QString& text, const QString& prefix) {
    return LineAfter(text, prefix).split(QRegularExpression(", *"), Qt::SkipEmptyParts);
}

HelpTopic ReadTopic(const QFileInfo& info) {
    QFile file(info.filePath());
    const QString text = file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : "";
    // The header ends at the first "# ". If there is none, left(-1) returns the whole text, and
    // the topic gets neither title nor markdown.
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
        // False sorts before true, so the negated test puts the contents page ahead of the titles.
        return std::pair(!topic.contexts.contains(kHelpContents), topic.title.toLower());
    });
    return topics;
}

template <typename Predicate>
const HelpTopic* FindTopic(Predicate matches) {
    const auto found = std::ranges::find_if(HelpTopics(), matches);
    return found == HelpTopics().end() ? nullptr : &*found;
}

// A word is looked for at the beginnings of words, lest "RIN" find "print", and in the singular.
QRegularExpression PatternOf(QString word) {
    // "prints" becomes "print" and also finds "printing", while "bus" is short enough to stay
    // whole. "Class" becomes "clas", which still finds "class", since only the beginning has to
    // match.
    if (word.size() > kLongestUninflected && word.endsWith('s', Qt::CaseInsensitive)) word.chop(1);
    return QRegularExpression(R"((?<!\w))" + QRegularExpression::escape(word),
                              QRegularExpression::CaseInsensitiveOption);
}

// Where a topic holds all that is looked for. The best comes first.
enum class Hit { Title, Keywords, Text, None };

// Each test takes in more text than the one before, so the words may be spread: one in the title
// and another among the keywords make a Keywords hit. With no patterns all_of is true, so an empty
// query gives every topic as a Title hit.
Hit HitOf(const HelpTopic& topic, const std::vector<QRegularExpression>& patterns) {
    const auto holdsAll = [&](const QString& text) {
        return std::ranges::all_of(patterns, [&](const auto& word) { return text.contains(word); });
    };
    const QString keywords = topic.title + ' ' + topic.keywords.join(' ');
    if (holdsAll(topic.title)) return Hit::Title;
    if (holdsAll(keywords)) return Hit::Keywords;
    return holdsAll(keywords + ' ' + topic.markdown) ? Hit::Text : Hit::None;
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
    std::vector<QRegularExpression> patterns;
    for (const QString& word : query.split(' ', Qt::SkipEmptyParts)) {
        patterns.push_back(PatternOf(word));
    }
    std::vector<const HelpTopic*> found;
    for (const Hit hit : {Hit::Title, Hit::Keywords, Hit::Text}) {
        for (const HelpTopic& topic : HelpTopics()) {
            // A topic has one best hit, so it is added once at most; equals keep the order of
            // HelpTopics.
            if (HitOf(topic, patterns) == hit) found.push_back(&topic);
        }
    }
    return found;
}

}  // namespace platform
