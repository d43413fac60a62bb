/*
 * Picks a Japanese interface font through fontconfig and sets it for the whole application. The
 * search completes a pattern, has the fonts sorted by closeness to it and walks them until one
 * passes the language and spacing tests; an empty name leaves the application font alone.
 */
#include "platform/qt/UiFont.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFont>
#include <memory>

namespace voskel::qt {

QString JapaneseUiFamily() {
  if (FcInit() == FcFalse) return {};
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja")), FcPatternDestroy);
  if (!pattern) return {};
  // Sorting expects a pattern already completed by the configuration's rules and then the
  // defaults.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
  if (!sorted) return {};
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch ||
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual) {
      continue;
    }
    // A font that states no spacing keeps this value and counts as proportional.
    int spacing = FC_PROPORTIONAL;
    if (FcPatternGetInteger(font, FC_SPACING, 0, &spacing) == FcResultMatch && spacing != FC_PROPORTIONAL) {
      continue;  // fixed pitch, or fixed half and full widths (IPAGothic)
    }
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
      // The name belongs to the font set, which is freed on return, so it is copied out.
      return QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
  }
  return {};
}

void UseJapaneseUiFont() {
  const QString family = JapaneseUiFamily();
  if (family.isEmpty()) return;  // Qt's own choice, per character
  QFont font = QApplication::font();
  font.setFamilies({family});
  QApplication::setFont(font);
}

}  // namespace voskel::qt
