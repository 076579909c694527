// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <optional>

#include "Unit1.h"
#include "platform/TApplication.h"

int main(int argc, char* argv[]) {
  // --help, --version and a wrong argument are answered here, and no window opens.
  if (const std::optional<int> exit_code = Application->Start(argc, argv)) {
    return *exit_code;
  }
  Application->CreateForm(Form1);
  return Application->Run();
}
