/*
 * Sorts the program's arguments into files, help, version or an unknown option, and answers the
 * last three with text and an exit status. AnswerWithoutWindow parses for itself and acts on help
 * and version alone. RefuseUnknownOption takes a line parsed earlier, which must come from
 * arguments the toolkit has already stripped, or the toolkit's own options would be refused. From
 * both, an empty optional means that start-up goes on.
 */
#include "ui/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace voskel {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool options = true;
  for (const std::string& argument : arguments) {
    // The first "--" is dropped and ends option reading; a second one is taken as a file name.
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      return {CommandLine::Action::Help, {}, {}};
    } else if (options && argument == "--version") {
      return {CommandLine::Action::Version, {}, {}};
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      // Keeps the first unknown option but reads on, since a later --help must still win: "-x -y"
      // reports -x, while "-x --help" gives Help.
      if (line.unknownOption.empty()) line.unknownOption = argument;
    } else {
      line.files.push_back(argument);
    }
  }
  if (!line.unknownOption.empty()) line.action = CommandLine::Action::UnknownOption;
  return line;
}

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  // Starts at 1 to skip the program's name; an argc of 0 or 1 gives an empty list.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

bool JapaneseLocale() {
  // The first of these that is set names the locale of messages, as in C.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, and the first non-empty one decides alone: LC_ALL=C with
    // LANG=ja_JP.UTF-8 gives false.
    if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ja");
  }
  return false;
}

std::string UsageText() { return UsageText(JapaneseLocale()); }

std::string UsageText(bool japanese) {
  if (japanese) {
    // Adjacent literals join into one string, so the #ifdef can add its line before the closing
    // semicolon.
    return "使い方: voskel [ファイル...]\n"
           "リンクを並べたデスクトップページを作るウィンドウを開きます。ファイルごとに\n"
           "そのリンクを一覧の末尾に順に加えます:\n"
           "  voskel が書いたページ   書かれたとおりのリンク。出力先のフォルダーと\n"
           "                          ファイル名がそのページになるので、生成で\n"
           "                          同じページを書き直せます\n"
           "  ブックマークファイル    ブラウザー (Firefox、Chromium) が HTML に書き\n"
           "                          出したすべてのブックマーク。フォルダーの階層は\n"
           "                          なくなり、出力先とファイル名は変わりません\n"
           "それ以外のファイルはメッセージで知らせ、読み込みません。\n"
           "\n"
           "オプション:\n"
           "  -h, --help   このヘルプを表示して終了する\n"
           "  --version    バージョンを表示して終了する\n"
#ifdef VOSKEL_QT_OPTIONS
           "-platform や -style など、Qt 自身のオプションも使えます。\n"
#endif
        ;
  }
  return "Usage: voskel [FILE...]\n"
         "Opens the window that makes a desktop page of links. Each FILE brings\n"
         "links into the list, appended in order:\n"
         "  a page voskel wrote   its links, exactly as written; the output folder\n"
         "                        and file name are set to the page, so that\n"
         "                        Generate writes it again\n"
         "  a bookmarks file      every bookmark of a browser's HTML export\n"
         "                        (Firefox, Chromium), folders flattened; the\n"
         "                        output folder and file name stay as they are\n"
         "Any other file is reported in a message and left out.\n"
         "\n"
         "Options:\n"
         "  -h, --help   show this help and exit\n"
         "  --version    show the version and exit\n"
#ifdef VOSKEL_QT_OPTIONS
         "Qt's own options, such as -platform and -style, work as usual.\n"
#endif
      ;
}

std::string VersionText() { return std::string("voskel ") + VOSKEL_VERSION + "\n"; }

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(ArgumentsOf(argc, argv));
  if (line.action == CommandLine::Action::Help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (line.action == CommandLine::Action::Version) {
    std::fputs(VersionText().c_str(), stdout);
    return 0;
  }
  // An unknown option also ends up here unreported, as it may be one the toolkit will take out.
  return std::nullopt;
}

std::string UnknownOptionText(const CommandLine& commandLine, bool japanese) {
  return "voskel: unknown option: " + commandLine.unknownOption + "\n" + UsageText(japanese);
}

std::optional<int> RefuseUnknownOption(const CommandLine& commandLine) {
  if (commandLine.action != CommandLine::Action::UnknownOption) return std::nullopt;
  std::fputs(UnknownOptionText(commandLine, JapaneseLocale()).c_str(), stderr);
  // Differs from the 0 of help and version, so a calling script can tell a refused command line
  // from an answered one.
  return 2;
}

}  // namespace voskel
