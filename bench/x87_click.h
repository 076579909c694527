// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/click.h"

namespace plot_bench {

// The click as it was computed before the portable arithmetic: the same steps in the
// compiler's long double, which is the x87's extended format here, with the C library's sine,
// cosine and arc tangent; fields read as plain numbers with "." (as the benchmark's fields are
// typed). Only the baseline of the click's benchmark, and only where long double is that
// format; it is not kept in step with the program.
void x87_click(plot::form& window);

}  // namespace plot_bench
