// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A click as one line of text, as tests/crossbuild/make_clicks.py writes them: a kind, the
// texts of Edit1 to Edit7, and the times of TimeEdit1 and TimeEdit2 as HH:MM, tab-separated.
// Read by the cross-build check's driver (click_file.cpp) and by the hostile environment test,
// which clicks the check's first lines.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "memory_form.h"

namespace plot_test {

struct click_line {
  std::string kind;
  std::array<std::string, 7> edits;
  std::array<double, 2> times;
};

// The fields of line between its tabs: "a\tb\t" -> {"a", "b", ""}.
inline std::vector<std::string> split_at_tabs(std::string_view line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

// "16:39" as a time field gives it: at(16, 39), 999 / 1440.
inline double time_of(const std::string& hh_mm) {
  return at(std::stoi(hh_mm.substr(0, 2)), std::stoi(hh_mm.substr(3, 2)));
}

// The click of a line's ten fields; throws std::out_of_range when there are fewer.
//   {"plain", "30", "100", "28", "98", "45", "13", "20", "16:39", "16:41"}
//     -> {"plain", {"30", ..., "20"}, {at(16, 39), at(16, 41)}}
inline click_line click_of(const std::vector<std::string>& fields) {
  click_line click{fields.at(0), {}, {time_of(fields.at(8)), time_of(fields.at(9))}};
  for (std::size_t k = 0; k < 7; ++k) {
    click.edits[k] = fields.at(1 + k);
  }
  return click;
}

}  // namespace plot_test
