/*
 * Collects every file under the :/icons resource folder, at whatever depth, into one QIcon, null
 * if there are none.
 */
#include "ui/WindowIcon.h"

#include <QDirIterator>
#include <QString>

namespace voskel {

QIcon WindowIcon() {
  QIcon icon;
  QDirIterator renderings(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (renderings.hasNext()) icon.addFile(renderings.next());
  return icon;
}

}  // namespace voskel
