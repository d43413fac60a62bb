/*
 * An unknown option ends the program with its own status before the form or its window is made.
 */
#include "ui/Program.h"

#include <optional>

#include "ui/CommandLine.h"
#include "ui/Form1.h"

namespace voskel {

int RunProgram(Toolkit& toolkit, const std::vector<std::string>& arguments) {
  const CommandLine commandLine = ParseCommandLine(arguments);
  if (const std::optional<int> status = RefuseUnknownOption(commandLine)) return *status;
  Form1 form(toolkit.NewWindow(), toolkit.Messages(), toolkit.End());
  if (!form.Start()) return 1;
  // The lambda borrows form and commandLine, locals that last until Run returns.
  if (!commandLine.files.empty()) toolkit.Later([&] { form.ImportFiles(commandLine.files); });
  return toolkit.Run();
}

}  // namespace voskel
