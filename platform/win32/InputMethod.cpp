#include "platform/win32/InputMethod.h"

#include <imm.h>

namespace voskel::win32 {

void ApplyImeMode(HWND box, ImeMode mode) {
  if (mode == ImeMode::NoControl) return;
  HIMC context = ImmGetContext(box);
  if (context == nullptr) return;
  if (mode == ImeMode::Hiragana) {
    ImmSetOpenStatus(context, TRUE);
    DWORD conversion = 0;
    DWORD sentence = IME_SMODE_PHRASEPREDICT;
    ImmGetConversionStatus(context, &conversion, &sentence);
    // Full-width hiragana: native characters in full shape, not katakana.
    // Whether the user types romaji or kana is the user's own setting.
    ImmSetConversionStatus(context, (conversion & IME_CMODE_ROMAN) | IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE,
                           sentence);
  } else {
    ImmSetOpenStatus(context, FALSE);
  }
  ImmReleaseContext(box, context);
}

}  // namespace voskel::win32
