// Encoding 1 MiB of mixed Japanese and ASCII text to code page 932, against
// plain iconv over the same text into a buffer made ready beforehand.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <string>

#include "PairedRatio.h"
#include "platform/Cp932.h"

namespace {

// Repeats the four lines in turn, each ended by CR LF, until the text reaches 1 MiB. Only whole
// lines are added, so it may run slightly over but never ends inside a UTF-8 character.
std::string MixedText() {
  const std::string lines[] = {
      "<A HREF=\"file:///home/user/ウェブ/index.html\">デスクトップ</A><BR>",
      "    MsgBox \"          ｼｽﾃﾑ :\" & vbCr & vbCr & _",
      "メモ～帳、オリジナルＰＣ、64.0MB の RAM と 使用者 の 情報",
      "plain ASCII line with nothing but letters, digits 0123456789 and marks <>&\"'",
  };
  std::string mixed;
  for (std::size_t i = 0; mixed.size() < (1u << 20); ++i) mixed += lines[i % 4] + "\r\n";
  return mixed;
}

void BM_encode_a_MiB(benchmark::State& state) {
  const std::string text = MixedText();
  voskel::Cp932Encoder encoder;
  std::string encoded;

  const iconv_t cd = iconv_open("CP932", "UTF-8");
  // The UTF-8 length is room enough: ASCII stays one byte, a kanji goes from three to two, a
  // half-width katakana from three to one.
  std::string plain(text.size(), '\0');

  voskel::bench::RunPaired(
      state, "plain iconv into a buffer made ready beforehand", 1.2,
      [&] {
        // EncodeAppend adds to what is there; without the clear, each iteration's output would
        // pile up.
        encoded.clear();
        encoder.EncodeAppend(text, encoded);
        benchmark::DoNotOptimize(encoded.data());
      },
      [&] {
        // Puts the descriptor back in its initial conversion state.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // iconv advances both pointers and counts down both sizes, so each run sets them anew.
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* out = plain.data();
        std::size_t outLeft = plain.size();
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
          state.SkipWithError("iconv failed");
        }
        benchmark::DoNotOptimize(plain.data());
      });
  iconv_close(cd);
}
BENCHMARK(BM_encode_a_MiB)->Unit(benchmark::kMicrosecond);

}  // namespace
