// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads clicks from standard input, one a line as make_clicks.py writes them (a kind, the
// texts of Edit1 to Edit7, the times of TimeEdit1 and TimeEdit2 as HH:MM, tab-separated),
// runs each through the core and writes one line a click to standard output: the kind, then
// each label's text in the order written, then, if a field was refused, "error" and the
// message. The same input gives the same bytes from every build of the core.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "click_line.h"
#include "memory_form.h"
#include "plot/click.h"
#include "plot/conversion_error.h"

int main() {
#if defined(_WIN32)
  // Bytes as they are: no carriage returns added or taken.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::string line;
  std::string out;
  long count = 0;
  while (std::getline(std::cin, line)) {
    const std::vector<std::string> fields = plot_test::split_at_tabs(line);
    if (fields.size() != 10) {
      std::cerr << "line " << count + 1 << ": " << fields.size() << " fields, not 10\n";
      return 2;
    }
    const plot_test::click_line click = plot_test::click_of(fields);
    plot_test::memory_form form;
    for (std::size_t k = 0; k < 7; ++k) {
      form.edits[k] = click.edits[k];
    }
    form.times = click.times;
    std::string error;
    try {
      plot::click(form, {"."});
    } catch (const plot::conversion_error& refused) {
      error = refused.what();
    }
    out += fields[0];
    for (const std::string& text : form.texts()) {
      out += '\t';
      out += text;
    }
    if (!error.empty()) {
      out += "\terror\t";
      out += error;
    }
    out += '\n';
    ++count;
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  std::cerr << count << " clicks\n";
  return 0;
}
