#pragma once

#include <QString>
#include <string>

namespace voskel::qt {

// The program keeps its texts as UTF-8; the toolkit as QString.
inline QString ToQt(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace voskel::qt
