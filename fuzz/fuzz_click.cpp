// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the whole calculate click through plot::form, with any texts in the seven fields and
// any whole-minute times.
//
// Input, lines separated by "\n":
//   line 1: a byte choosing the decimal separator (its value modulo 3: 0 ".", 1 ",", 2 "٫"),
//           then the digits of TimeEdit1's and TimeEdit2's minute of the day (each taken
//           modulo 1440), the two numbers apart by anything but a digit, then a byte choosing
//           the caller's floating-point environment for the second click;
//   lines 2 to 8: the texts of Edit1 to Edit7 (missing lines are empty fields).
// So "0 999 1001 0\n30\n100\n28\n98\n45\n13\n20" is the window's defaults at 16:39 and 16:41.
//
// Checked for every input:
// - the click reads the fields and writes the labels in its fixed order, and stops at the
//   first field number() rejects, with a conversion_error naming that field's text;
// - every label text is an integer as the labels write them;
// - the label texts are those of an independent computation of the same steps, with every
//   operation carried at 256 bits and rounded to the extended format (reference_click.h);
// - a second click on the same fields, under another rounding mode of the caller, reads,
//   writes and fails exactly as the first, and gives the caller's floating-point environment
//   back.

#include <array>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory_form.h"
#include "plot/click.h"
#include "plot/conversion_error.h"
#include "plot/interval.h"
#include "plot/number.h"
#include "reference_click.h"

namespace {

using plot::edit;

struct fields {
  plot::number_format format;
  std::array<std::string, 7> edits;
  std::array<double, 2> times{};  // TimeEdit1, TimeEdit2
  unsigned environment = 0;       // the caller's environment for the second click
};

fields parse(std::string_view input) {
  static const char* const separators[] = {".", ",", "\u066B"};
  fields result;
  const std::size_t header_end = std::min(input.find('\n'), input.size());
  std::string_view header = input.substr(0, header_end);
  if (!header.empty()) {
    result.format.decimal_separator = separators[static_cast<unsigned char>(header[0]) % 3];
    header.remove_prefix(1);
  }
  std::array<int, 2> minutes{};
  std::size_t number = 0;
  bool in_digits = false;
  std::size_t i = 0;
  for (; i < header.size() && number < 2; ++i) {
    const char c = header[i];
    if ('0' <= c && c <= '9') {
      minutes[number] = (minutes[number] * 10 + (c - '0')) % 1440;
      in_digits = true;
    } else if (in_digits) {
      ++number;
      in_digits = false;
    }
  }
  if (i < header.size()) {
    result.environment = static_cast<unsigned char>(header.back());
  }
  result.times = {minutes[0] / 1440.0, minutes[1] / 1440.0};

  std::string_view rest = header_end < input.size() ? input.substr(header_end + 1) : "";
  for (std::string& text : result.edits) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    text = rest.substr(0, end);
    rest = end < rest.size() ? rest.substr(end + 1) : "";
  }
  return result;
}

// The click's reads and writes, the written texts in their place, as far as 200 bytes each.
[[noreturn]] void fail(const char* what, const plot_test::memory_form& form) {
  std::fprintf(stderr, "%s; the click's reads and writes:\n", what);
  std::size_t written = 0;
  for (const std::string& entry : form.log) {
    const bool write = entry.starts_with("Label") && written < form.writes.size();
    std::fprintf(stderr, "  %s %.200s\n", entry.c_str(),
                 write ? form.writes[written++].second.c_str() : "");
  }
  std::abort();
}

// The window holding the input's fields.
plot_test::memory_form form_of(const fields& f) {
  plot_test::memory_form form;
  form.edits = f.edits;
  form.times = f.times;
  return form;
}

// Clicks; returns the text the conversion error names, if the click failed.
std::optional<std::string> run_click(plot_test::memory_form& form, const fields& f) {
  try {
    plot::click(form, f.format);
  } catch (const plot::conversion_error& error) {
    return error.text();
  }
  return std::nullopt;
}

// "-36", "0", "1E15", "-9.22337203685478E18": an integer below 10^15 in plain digits, or its 15
// significant digits without trailing zeros and a decimal exponent of 15 to 18.
bool is_label_text(std::string_view text, std::string_view separator) {
  if (text.starts_with('-')) {
    text.remove_prefix(1);
  }
  const auto digits = [](std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t e = text.find('E');
  if (e == std::string_view::npos) {
    return !text.empty() && text.size() <= 15 && digits(text) && (text == "0" || text[0] != '0');
  }
  const std::string_view exponent = text.substr(e + 1);
  std::string_view mantissa = text.substr(0, e);
  if (exponent.size() != 2 || exponent[0] != '1' || exponent[1] < '5' || exponent[1] > '8') {
    return false;
  }
  if (mantissa.size() == 1) {
    return mantissa[0] >= '1' && mantissa[0] <= '9';
  }
  if (mantissa.size() < 1 + separator.size() + 1 || mantissa[0] < '1' || mantissa[0] > '9' ||
      mantissa.substr(1, separator.size()) != separator) {
    return false;
  }
  mantissa.remove_prefix(1 + separator.size());
  return mantissa.size() <= 14 && digits(mantissa) && mantissa.back() != '0';
}

// Puts the caller's floating-point environment in one of a few states while alive, and checks
// that a click gave it back.
class caller_environment {
 public:
  explicit caller_environment(unsigned choice) {
    static constexpr int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    std::fesetround(modes[choice % 4]);
    // The mode the machine took: WebAssembly has only the nearest.
    mode_ = std::fegetround();
  }
  ~caller_environment() { std::fesetround(FE_TONEAREST); }
  caller_environment(const caller_environment&) = delete;
  caller_environment& operator=(const caller_environment&) = delete;

  bool unchanged() const { return std::fegetround() == mode_; }

 private:
  int mode_ = FE_TONEAREST;
};

// The labels the click wrote, against the reference's: all eight, or the first four when only
// Edit7 was refused.
void check_against_reference(const fields& f, const plot_test::memory_form& form) {
  std::array<double, 7> readings{};
  for (std::size_t k = 0; k < 7; ++k) {
    const std::optional<double> reading = plot::try_number(f.edits[k], f.format);
    if (!reading && k < 6) {
      return;
    }
    readings[k] = reading.value_or(0.0);
  }
  const int minutes = plot::observation_minutes(f.times[0], f.times[1]);
  const std::array<std::string, 8> expected =
      plot_fuzz::reference_click(readings, minutes, f.format);
  const std::vector<std::string> texts = form.texts();
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (texts[k] != expected[k]) {
      std::fprintf(stderr, "%s: the reference gives %s\n",
                   std::string(plot_test::write_order_names[k]).c_str(), expected[k].c_str());
      fail("a label differs from the reference computation", form);
    }
  }
}

// The reads and writes the click must make: the fixed order, cut after the first field that
// number() rejects, whose text is then the error's.
std::vector<std::string> expected_log(const fields& f, std::optional<std::string>& error) {
  static constexpr std::array<edit, 4> first = {edit::edit1, edit::edit2, edit::edit3, edit::edit4};
  std::vector<std::string> log;
  const auto read = [&](edit field) {
    log.push_back(plot_test::edit_name(field));
    const std::string& text = f.edits[static_cast<std::size_t>(field)];
    if (!plot::try_number(text, f.format)) {
      error = text;
      return false;
    }
    return true;
  };
  const auto write = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
      log.emplace_back(plot_test::write_order_names[k]);
    }
  };
  for (edit field : first) {
    if (!read(field)) {
      return log;
    }
  }
  log.insert(log.end(), {"TimeEdit2", "TimeEdit1"});
  if (!read(edit::edit5) || !read(edit::edit6)) {
    return log;
  }
  write(0, 4);
  if (!read(edit::edit7)) {
    return log;
  }
  write(4, 8);
  return log;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fields f = parse(std::string_view(reinterpret_cast<const char*>(data), size));

  plot_test::memory_form first = form_of(f);
  const std::optional<std::string> error = run_click(first, f);

  std::optional<std::string> expected_error;
  if (expected_log(f, expected_error) != first.log) {
    fail("the click's reads and writes are not in their fixed order", first);
  }
  if (expected_error != error) {
    fail("the click did not fail with the first rejected field's conversion error", first);
  }
  for (const std::string& text : first.texts()) {
    if (!is_label_text(text, f.format.decimal_separator)) {
      fail("a label text is not an integer text", first);
    }
  }
  check_against_reference(f, first);

  plot_test::memory_form second = form_of(f);
  std::optional<std::string> second_error;
  {
    const caller_environment environment(f.environment);
    second_error = run_click(second, f);
    if (!environment.unchanged()) {
      fail("the click did not restore the caller's floating-point environment", second);
    }
  }
  if (second.log != first.log || second.writes != first.writes || second_error != error) {
    fail("a second click on the same fields differs from the first", second);
  }
  return 0;
}
