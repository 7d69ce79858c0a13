/*
 * Converts between QString and the program's two kinds of text: stored text, with one byte to a
 * character by way of CharacterOf and StoredByteOf, and UTF-8.
 */
#include "platform/qt/qt_text.h"

#include <QList>

#include "platform/text.h"

namespace platform {

QString FromStored(std::string_view stored) {
    QString text(static_cast<qsizetype>(stored.size()), Qt::Uninitialized);
    std::transform(stored.begin(), stored.end(), text.begin(),
                   [](char byte) { return QChar(static_cast<char16_t>(CharacterOf(byte))); });
    return text;
}

std::string ToStored(const QString& text) {
    std::string stored;
    for (const QChar character : text) {
        if (const std::optional<char> byte = StoredByteOf(character.unicode())) stored += *byte;
    }
    return stored;
}

QString FirstUnstorable(const QString& text) {
    // Whole code points keep a character beyond U+FFFF in one piece, where UTF-16 units would
    // return half of it.
    for (const char32_t character : text.toUcs4()) {
        if (!StoredByteOf(character)) return QString::fromUcs4(&character, 1);
    }
    return {};
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
