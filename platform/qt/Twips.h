#pragma once

namespace voskel::qt {

// 1440 twips to the logical inch: 15 twips a pixel at 96 dots per inch.
// Uses the logical DPI of the primary screen.
int TwipsToPixels(int twips);

}  // namespace voskel::qt
