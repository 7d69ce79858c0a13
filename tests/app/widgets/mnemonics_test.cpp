// Each window gives each of its Alt keys to one control: a letter that two controls share only
// moves the focus between them, and presses neither.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

namespace {

using Mnemonics = std::multimap<QChar, QString>;  // The letter, and the text that has it.

// The forms that a control of this class builds into the window that holds it.
const std::map<QString, QString> kFormsOfControls = {
    {"marrowfen::StartingPersonBox", "report_starting_person.ui"},
    {"marrowfen::PersonDetails", "person_details.ui"},
};

QChar MnemonicOf(QString text) {
    text.replace("&&", "");
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

void AddMnemonics(const QString& form, Mnemonics& mnemonics) {
    QFile file(QDir(FORMS_DIR).filePath(form));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << form.toStdString();
    QXmlStreamReader xml(&file);
    QString property;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"widget") {
            const QString control = xml.attributes().value("class").toString();
            if (kFormsOfControls.contains(control))
                AddMnemonics(kFormsOfControls.at(control), mnemonics);
        } else if (xml.name() == u"property") {
            property = xml.attributes().value("name").toString();
        } else if (xml.name() == u"string" && (property == "text" || property == "title")) {
            const QString text = xml.readElementText();
            if (const QChar letter = MnemonicOf(text); !letter.isNull())
                mnemonics.emplace(letter, text);
        }
    }
    ASSERT_FALSE(xml.hasError()) << form.toStdString();
}

// "S: &Save, &Search"
std::vector<std::string> SharedLetters(const Mnemonics& mnemonics) {
    std::vector<std::string> shared;
    for (auto first = mnemonics.begin(); first != mnemonics.end();) {
        const auto [begin, end] = mnemonics.equal_range(first->first);
        if (std::distance(begin, end) > 1) {
            QStringList texts;
            for (auto it = begin; it != end; ++it) texts << it->second;
            shared.push_back(QString("%1: %2").arg(first->first, texts.join(", ")).toStdString());
        }
        first = end;
    }
    return shared;
}

TEST(MnemonicsTest, NoWindowGivesAnAltKeyToTwoControls) {
    const QStringList forms = QDir(FORMS_DIR).entryList({"*.ui"});
    ASSERT_GT(forms.size(), 30);
    for (const QString& form : forms) {
        // The Reports dialog shows one report's page at a time, under its own buttons.
        const bool isPart = std::ranges::any_of(
            kFormsOfControls, [&](const auto& control) { return control.second == form; });
        if (isPart || form == "reports.ui") continue;
        Mnemonics mnemonics;
        if (form.startsWith("report_")) AddMnemonics("reports.ui", mnemonics);
        AddMnemonics(form, mnemonics);
        EXPECT_THAT(SharedLetters(mnemonics), testing::IsEmpty()) << form.toStdString();
    }
}

}  // namespace
