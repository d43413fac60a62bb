#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FixedLines.h"

namespace voskel {

// The fixed text of the desktop page, line by line. A page is: the head up
// to the run of leading breaks, the run (`BreakRun`), the rest of the head,
// one link group per entry, the tail.

inline constexpr std::array<std::string_view, 11> kHeadBeforeBreaks = {
    "<HTML><HEAD><TITLE>Custom Desk Top</TITLE>",
    R"(<STYLE TYPE="text/css">)",
    ".txtWHITE   {cursor:HAND;color:WHITE;text-decoration:UNDERLINE}",
    ".txtSILVER  {color:SILVER;text-decoration:NONE}",
    "</STYLE>",
    "</HEAD>",
    R"(<BODY BGCOLOR="DARKCYAN" BACKGROUND="" LINK="SILVER">)",
    "<FONT SIZE=2><BR></FONT>",
    R"(<FONT SIZE=4 FACE="'MS Pゴシック'">)",
    "",
    "",
};

inline constexpr std::array<std::string_view, 3> kHeadAfterBreaks = {
    "<P ALIGN='RIGHT'>",
    "",
    "",
};

// A link group is seven lines: these three, the HREF line, an empty line,
// the text line, an empty line.
inline constexpr std::array<std::string_view, 3> kLinkOpening = {
    "<A class=txtSILVER",
    R"( onmouseover = "this.className='txtWHITE'")",
    R"( onmouseout = "this.className='txtSILVER'")",
};
inline constexpr std::string_view kHrefBefore = R"( HREF=")";
inline constexpr std::string_view kHrefAfter = R"(">)";
inline constexpr std::string_view kLinkClose = "</A>";
// Ends the last link's text line in place of the separator.
inline constexpr std::string_view kLastLinkEnd = "<BR>";

inline constexpr std::string_view kBreak = "<BR>";

inline constexpr std::array<std::string_view, 38> kTail = {
    "</FONT>",
    "",
    R"(<FONT SIZE=2 FACE="'MS Pゴシック'">)",
    "<HR>",
    "",
    "<A class=txtSILVER",
    R"( onmouseover = "this.className='txtWHITE'")",
    R"( onmouseout = "this.className='txtSILVER'")",
    " onclick=DeskTopScript()>",
    "",
    "システムのプロパティ</A>",
    "",
    R"(<SCRIPT Language="VBScript">)",
    "",
    "Sub DeskTopScript()",
    "",
    R"(    MsgBox "          ｼｽﾃﾑ :" & vbCr & vbCr & _)",
    R"(           "               Microsoft Windows 98" & vbCr & _)",
    R"(           "               " & vbCr & _)",
    R"(           "               IE 4.0 4.72.3110.8" & vbCr & vbCr & _)",
    R"(           "          使用者 :" & vbCr & vbCr & _)",
    R"(           "               " & vbCr & _)",
    R"(           "               " & vbCr & _)",
    R"(           "               00000-OEM-0000000-00000" & vbCr & vbCr & vbCr & _)",
    R"(           "          ｺﾝﾋﾟｭｰﾀ :" & vbCr & vbCr & _)",
    R"(           "               " & vbCr & _)",
    R"(           "               オリジナルＰＣ" & vbCr & _)",
    R"(           "               " & vbCr & _)",
    R"(           "               64.0MB の RAM" & vbCr & vbCr & vbCr & vbCr _)",
    R"(           , vbInformation, "Microsoft Windows")",
    "",
    "End Sub",
    "",
    "</SCRIPT>",
    "",
    "</FONT>",
    "</P>",
    "</BODY></HTML>",
};

// The fixed lines as blocks, which the page file converts once a run.
inline const FixedLines kHeadBeforeBreaksBlock{kHeadBeforeBreaks};
inline const FixedLines kHeadAfterBreaksBlock{kHeadAfterBreaks};
inline const FixedLines kLinkOpeningBlock{kLinkOpening};
inline const FixedLines kTailBlock{kTail};

// How the links of a page are spaced: `LeadingBreaks` "<BR>" ahead of them
// and `LinkSeparator` after each link but the last, so that the last link
// always ends on the 35th break.
struct PageSpacing {
  int LeadingBreaks;
  std::string_view LinkSeparator;
};

// The spacing for a page of linkCount links; none for more than 35.
std::optional<PageSpacing> SpacingFor(int linkCount);

// "<BR>" leadingBreaks times, nothing between; empty for 0.
std::string BreakRun(int leadingBreaks);

}  // namespace voskel
