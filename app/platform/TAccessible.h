// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the window readable by assistive technology (screen readers), as the desktop's
// accessibility bus carries it:
//   - a form is announced as a window named by its caption;
//   - a panel is a plain grouping, not a window of its own;
//   - a label with an accessible name (a result, named after its caption) is read as that name
//     followed by its text: "Курс цели" showing 16 reads "Курс цели 16";
//   - any other label is read by its text, and is the label of its buddy, if it has one.
// Call once, after the application object exists and before the first window is built.
void InstallAccessibility();
