// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace plot {

// How numbers are written in the user's regional settings. The window reads it once at start
// and hands it to the core; the core never consults the C library's locale.
struct number_format {
  // The decimal separator, any non-empty UTF-8 text: ".", "," or "٫".
  std::string decimal_separator = ".";
};

}  // namespace plot
