#pragma once

#include <QString>

namespace voskel::qt {

// The family of the user interface's font: of the fonts fontconfig offers
// for Japanese sans-serif text, in its order of preference, the first that
// is proportional, so that Latin text in the lists is not set in a
// typewriter face (fontconfig often puts a fixed-pitch Japanese font first;
// IPAPGothic, which the package depends on, is a proportional one). "" when
// none is installed.
QString JapaneseUiFamily();

// Makes that family the application's font, at the size the desktop chose.
void UseJapaneseUiFont();

}  // namespace voskel::qt
