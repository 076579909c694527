// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the core's tests, the benchmarks and the fuzzers share about the click: the window's
// defaults, the texts the click writes on them and the order it writes the labels in, and the
// window as plain strings in memory. Standard C++ only, so that the core's builds (the fuzz
// build, the Windows build) use it as the window's builds do.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/click.h"

namespace plot_test {

// A time of day as a time field gives it, a fraction of a day: at(16, 39) == 999 / 1440.0.
constexpr double at(int hours, int minutes) {
  return (hours * 60 + minutes) / 1440.0;
}

// The window's defaults: the texts of Edit1 to Edit7, and the times of TimeEdit1 and TimeEdit2.
inline constexpr std::array<std::string_view, 7> default_edits = {"30", "100", "28", "98",
                                                                  "45", "13",  "20"};
inline constexpr std::array<double, 2> default_times = {at(16, 39), at(16, 41)};

// The labels in the order the click writes them, their names in the window, and the texts the
// click writes into them on the defaults.
inline constexpr std::array<plot::label, 8> write_order = {
    plot::label::label12, plot::label::label14, plot::label::label8,  plot::label::label10,
    plot::label::label20, plot::label::label21, plot::label::label17, plot::label::label18};
inline constexpr std::array<std::string_view, 8> write_order_names = {
    "Label12", "Label14", "Label8", "Label10", "Label20", "Label21", "Label17", "Label18"};
inline constexpr std::array<std::string_view, 8> default_results = {"9",  "44", "16",  "10",
                                                                    "11", "15", "-36", "126"};

// The names in the window: edit_name(edit::edit1) == "Edit1",
// time_edit_name(time_edit::time_edit2) == "TimeEdit2", label_name(label::label8) == "Label8".
inline std::string edit_name(plot::edit field) {
  return "Edit" + std::to_string(static_cast<int>(field) + 1);
}
inline std::string time_edit_name(plot::time_edit field) {
  return "TimeEdit" + std::to_string(static_cast<int>(field) + 1);
}
inline std::string_view label_name(plot::label target) {
  for (std::size_t k = 0; k < write_order.size(); ++k) {
    if (write_order[k] == target) {
      return write_order_names[k];
    }
  }
  return "(no such label)";
}

// The window in memory: the fields read from edits and times (the defaults until changed),
// each label's latest text kept in labels. Recording every access (the default), it also
// keeps every write and every read and write in the order they came, for the checks of the
// click's order; a benchmark records only the latest texts, so that clicks do not pile up.
class memory_form final : public plot::form {
 public:
  enum class record { latest_texts, every_access };

  explicit memory_form(record what = record::every_access) : record_(what) {}

  std::array<std::string, 7> edits = {std::string(default_edits[0]), std::string(default_edits[1]),
                                      std::string(default_edits[2]), std::string(default_edits[3]),
                                      std::string(default_edits[4]), std::string(default_edits[5]),
                                      std::string(default_edits[6])};
  std::array<double, 2> times = default_times;  // TimeEdit1, TimeEdit2
  std::array<std::string, 8> labels;            // by plot::label; empty until written

  // Recorded: every label write, and every access by name ("Edit1", "TimeEdit2", "Label12").
  std::vector<std::pair<plot::label, std::string>> writes;
  mutable std::vector<std::string> log;

  std::string& operator[](plot::edit field) { return edits[static_cast<std::size_t>(field)]; }

  std::string edit_text(plot::edit field) const override {
    if (record_ == record::every_access) {
      log.push_back(edit_name(field));
    }
    return edits[static_cast<std::size_t>(field)];
  }
  double time_value(plot::time_edit field) const override {
    if (record_ == record::every_access) {
      log.push_back(time_edit_name(field));
    }
    return times[static_cast<std::size_t>(field)];
  }
  void set_label_text(plot::label target, std::string_view text) override {
    labels[static_cast<std::size_t>(target)] = text;
    if (record_ == record::every_access) {
      log.emplace_back(label_name(target));
      writes.emplace_back(target, std::string(text));
    }
  }

  // The recorded writes' texts in the order made: after one click on the defaults, those of
  // default_results.
  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const auto& write : writes) {
      result.push_back(write.second);
    }
    return result;
  }

  // Each label's latest text in the order the click writes them: default_results after a
  // click on the defaults.
  std::array<std::string_view, 8> results() const {
    std::array<std::string_view, 8> result;
    for (std::size_t k = 0; k < write_order.size(); ++k) {
      result[k] = labels[static_cast<std::size_t>(write_order[k])];
    }
    return result;
  }

 private:
  record record_;
};

}  // namespace plot_test
