// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace plot {

// Thrown by number() for a text that is not a number. what() is
// "'<text>' is not a valid floating point value", the text exactly as given (its bytes kept
// as they are, UTF-8 from the window).
class conversion_error : public std::runtime_error {
 public:
  // What follows the quoted text in the message.
  static constexpr std::string_view message_end = "' is not a valid floating point value";

  explicit conversion_error(std::string_view text);

  // The rejected text, as given.
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

}  // namespace plot
