// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes plot::number against a reader written here from the field grammar alone, with MPFR's
// exact reading of the whole text for the value.
//
// Input: the first byte chooses the decimal separator (its value modulo 3: 0 ".", 1 ",",
// 2 the Arabic "٫", two bytes in UTF-8; so a seed file "112,5" is the text "12,5" with a comma);
// the remaining bytes are the field's text. Long texts, which mutation alone seldom builds,
// come from a repeat: where the first byte's value divided by 3 leaves 1 modulo 16 ("3", "4"
// and "5" among others), the next two bytes are a count (little-endian) and the rest "A\x01B\x01C"
// stands for A, then B repeated count times, then C, up to 100,000 bytes. So "3\x00\x01"
// "0.\x01" "3\x01" "e5" is "0." followed by 256 threes, then "e5". Every such text must be read
// in time linear in its length, which the fuzzer's -timeout watches.
//
// Checked for every input:
// - the text is accepted exactly when it matches the grammar;
// - an accepted text has the value MPFR gives for it once the separator is a point, rounded to
//   the extended format and then to double; a text beyond the extended range is rejected;
// - number() and try_number() agree, and number() throws conversion_error naming the text.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

#include "extended_reference.h"
#include "plot/conversion_error.h"
#include "plot/number.h"

namespace {

// What the grammar makes of a text.
struct reading {
  bool accepted = false;
  bool negative = false;
  bool any_digit = false;
  std::string c_text;  // the number without spaces, with "." as its separator, for MPFR
};

bool digit(char c) {
  return '0' <= c && c <= '9';
}

// The grammar, step by step: spaces, a sign, digits with at most one separator (a digit or the
// separator at least), "E" or "e" with a sign and at least one digit, spaces. An exponent digit
// read once the exponent's value has reached 500 makes the text invalid.
reading read_grammar(std::string_view text, std::string_view separator) {
  reading result;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  const auto more = [&] { return i < text.size(); };

  while (more() && text[i] == ' ') {
    ++i;
  }
  if (more() && (text[i] == '+' || text[i] == '-')) {
    result.negative = text[i] == '-';
    result.c_text += text[i];
    ++i;
  }

  bool separator_seen = false;
  for (;;) {
    if (more() && digit(text[i])) {
      result.any_digit = true;
      result.c_text += text[i];
      ++i;
    } else if (!separator_seen && text.substr(i).substr(0, separator.size()) == separator) {
      separator_seen = true;
      result.c_text += '.';
      i += separator.size();
    } else {
      break;
    }
  }
  if (!result.any_digit && !separator_seen) {
    return result;
  }

  if (at(i) == 'e' || at(i) == 'E') {
    result.c_text += 'e';
    ++i;
    if (at(i) == '+' || at(i) == '-') {
      result.c_text += text[i];
      ++i;
    }
    if (!digit(at(i))) {
      return result;
    }
    int exponent = 0;
    while (digit(at(i))) {
      if (exponent >= 500) {
        return result;
      }
      exponent = exponent * 10 + (text[i] - '0');
      result.c_text += text[i];
      ++i;
    }
  }

  while (more() && text[i] == ' ') {
    ++i;
  }
  result.accepted = i == text.size();
  return result;
}

// The value number() must give for an accepted text; nothing where it overflows the extended
// range. MPFR reads the whole text, however long, exactly: rounded once to 64 bits in the
// extended exponent range with its subnormals, then to double.
std::optional<double> expected_value(const reading& grammar) {
  if (!grammar.any_digit) {
    // A lone separator, with or without an exponent: a zero.
    return grammar.negative ? -0.0 : 0.0;
  }
  mpfr_t extended;
  mpfr_init2(extended, 64);
  char* end = nullptr;
  plot_test::in_extended_format(extended, [&](mpfr_ptr r) {
    return mpfr_strtofr(r, grammar.c_text.c_str(), &end, 10, MPFR_RNDN);
  });
  if (end != grammar.c_text.c_str() + grammar.c_text.size()) {
    std::fprintf(stderr, "MPFR stopped early in \"%s\"\n", grammar.c_text.c_str());
    std::abort();
  }
  const bool overflow = mpfr_inf_p(extended) != 0;
  // Beyond the double range the conversion gives an infinity of the sign.
  const double value = mpfr_get_d(extended, MPFR_RNDN);
  mpfr_clear(extended);
  if (overflow) {
    return std::nullopt;
  }
  return value;
}

[[noreturn]] void fail(const char* what, std::string_view separator, std::string_view text) {
  std::fprintf(stderr, "%s: separator \"%.*s\", text (%zu bytes) \"%.*s\"\n", what,
               static_cast<int>(separator.size()), separator.data(), text.size(),
               static_cast<int>(text.size() < 400 ? text.size() : 400), text.data());
  std::abort();
}

bool same_bits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The field's text an input stands for; see the top of this file.
std::string field_text(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if ((data[0] / 3) % 16 != 1 || size < 3) {
    return std::string(input.substr(1));
  }
  constexpr std::size_t max_size = 100'000;
  std::size_t count = data[1] | std::size_t{data[2]} << 8;
  std::string_view rest = input.substr(3);
  const std::size_t first = rest.find('\x01');
  const std::size_t second = first == rest.npos ? rest.npos : rest.find('\x01', first + 1);
  if (second == rest.npos) {
    return std::string(rest);
  }
  const std::string_view a = rest.substr(0, first);
  const std::string_view b = rest.substr(first + 1, second - first - 1);
  const std::string_view c = rest.substr(second + 1);
  if (b.empty() || a.size() + c.size() >= max_size) {
    count = 0;
  } else {
    count = std::min(count, (max_size - a.size() - c.size()) / b.size());
  }
  std::string text;
  text.reserve(a.size() + b.size() * count + c.size());
  text += a;
  for (std::size_t i = 0; i < count; ++i) {
    text += b;
  }
  text += c;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  static const char* const separators[] = {".", ",", "\u066B"};
  const std::string_view separator = separators[data[0] % 3];
  const plot::number_format format{std::string(separator)};
  // In a buffer of exactly the text's size, so that AddressSanitizer sees a read past its end.
  const std::string built = field_text(data, size);
  const auto buffer = std::make_unique<char[]>(built.size());
  std::copy(built.begin(), built.end(), buffer.get());
  const std::string_view text(buffer.get(), built.size());

  const reading grammar = read_grammar(text, separator);
  const std::optional<double> expected =
      grammar.accepted ? expected_value(grammar) : std::optional<double>{};
  const std::optional<double> value = plot::try_number(text, format);

  if (expected.has_value() != value.has_value()) {
    fail(expected ? "rejected, should be accepted" : "accepted, should be rejected", separator,
         text);
  }
  if (expected && !same_bits(*expected, *value)) {
    std::fprintf(stderr, "expected %a, got %a\n", *expected, *value);
    fail("wrong value", separator, text);
  }

  try {
    const double thrown_or_read = plot::number(text, format);
    if (!value || !same_bits(*value, thrown_or_read)) {
      fail("number() differs from try_number()", separator, text);
    }
  } catch (const plot::conversion_error& error) {
    if (value) {
      fail("number() threw for an accepted text", separator, text);
    }
    // what() is a C string: a text with a NUL byte shows in it only up to that byte.
    std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    message.resize(std::strlen(message.c_str()));
    if (error.text() != text || error.what() != message) {
      fail("conversion_error does not name the text", separator, text);
    }
  }
  return 0;
}
