#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "platform/qt/TextBox.h"
#include "platform/qt/ToolkitTexts.h"
#include "tests/support/QtTestMain.h"

namespace {

// The texts of a text box's context menu, without separators and without
// the shortcuts that follow a tab.
QStringList ContextMenuTexts() {
  voskel::qt::TextBox box;
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

bool IsAscii(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0x7f) return false;
  }
  return true;
}

}  // namespace

class ToolkitTextsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // First: nothing is loaded yet, and a missing file loads nothing.
  void aMissingTranslationIsNoError() {
    const QTemporaryDir empty;
    QVERIFY(!voskel::qt::LoadJapaneseToolkitTexts(empty.path()));
    QVERIFY(ContextMenuTexts().value(0).startsWith(QStringLiteral("&Undo")));
  }

  // The message boxes' OK button reads "OK" in Japanese as well; the
  // context menu shows the translation.
  void contextMenuIsJapanese() {
    const QString file =
        QDir(voskel::qt::ToolkitTranslationsFolder()).filePath(QStringLiteral("qtbase_ja.qm"));
    QVERIFY2(QFileInfo::exists(file),
             "qt6-translations-l10n is not installed (scripts/install-deps.sh installs it)");
    QVERIFY(voskel::qt::LoadJapaneseToolkitTexts());
    const QStringList menu = ContextMenuTexts();
    QVERIFY(!menu.isEmpty());
    for (const QString& text : menu) QVERIFY2(!IsAscii(text), qPrintable(text));
  }
};

VOSKEL_QTEST_MAIN(ToolkitTextsTest)
#include "ToolkitTextsTest.moc"
