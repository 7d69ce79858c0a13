// Where text crosses between Qt and the rest of the program.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Names, places, notes: all that the database holds.
QString FromStored(std::string_view stored);
// Leaves out characters that have no stored byte; the inputs of app/widgets never hold one.
std::string ToStored(const QString& text);
// The first character that has no stored byte, or an empty string.
QString FirstUnstorable(const QString& text);

// Paths, messages and the texts of res/strings. QString::toStdString() is the way back.
QString FromUtf8(std::string_view text);

}  // namespace platform
