#pragma once

#include <QString>

namespace voskel::qt {

// Where Qt's own translations are installed.
QString ToolkitTranslationsFolder();

// Makes the toolkit's own texts (a text box's context menu, the buttons of
// its dialogs) Japanese, whatever the user's locale, from Qt's translation
// qtbase_ja in folder. Returns false, and changes nothing, when it is not
// there: the texts then stay as Qt has them.
bool LoadJapaneseToolkitTexts(const QString& folder = ToolkitTranslationsFolder());

}  // namespace voskel::qt
