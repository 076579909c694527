// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <string>

#include <QString>

// An error whose message is Qt text, shown by the default error handler exactly as it is: any
// character a field can hold, U+0000 and unpaired surrogates included.
class Exception : public std::exception {
 public:
  explicit Exception(QString message);

  const QString& Message() const noexcept { return message_; }
  // The message in UTF-8, for code that knows only std::exception.
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  QString message_;
  std::string utf8_;
};
