// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/conversion_error.h"

namespace plot {

namespace {

// Builds the message, whose closing quote comes from message_end, for the base class; text_ keeps
// its own copy, whole even where a NUL cuts what() short.
std::string message_for(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 1 + conversion_error::message_end.size());
  message += '\'';
  message += text;
  message += conversion_error::message_end;
  return message;
}

}  // namespace

conversion_error::conversion_error(std::string_view text)
    : std::runtime_error(message_for(text)), text_(text) {}

}  // namespace plot
