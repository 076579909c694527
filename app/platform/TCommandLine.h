// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QStringList>

#include "platform/TPalette.h"

// The program's command line: --help, --version and the palette the window opens in, and no
// other argument of its own. Qt takes its own options (-platform, -style, -reverse ...) when
// the application starts.
//   passplot                    -> std::nullopt: the window opens
//   passplot --palette=night    -> std::nullopt: the window opens in the night palette; also
//                                  written --palette night
//   passplot --palette=noon     -> "passplot: Unknown palette 'noon': it is day, dusk or
//                                  night." and the usage on stderr, 2
//   passplot --version, -v      -> "passplot 1.0.0" on stdout, 0
//   passplot --help, -h         -> the usage on stdout, 0
//   passplot --bogus            -> "passplot: Unknown option 'bogus'." and the usage on stderr, 2
//   passplot notes.txt          -> "passplot: Unexpected argument 'notes.txt'." and the usage, 2

// Before Qt starts, so that no display is needed: decides the command line when it holds no
// option that may be Qt's own (a single-dash word such as -platform), and otherwise answers
// --help and --version only when nothing else is there. Returns the exit code once answered;
// std::nullopt when the window is to open, or when the application must start first and
// AnswerCommandLine decide with what Qt leaves.
std::optional<int> AnswerBeforeQt(int argc, char** argv);

// What the command line decides: the exit code once it is answered, or else (no exit code)
// that the window opens, in the palette the arguments ask for (--palette; Day when they name
// none).
struct TCommandLineAnswer {
  std::optional<int> exit_code;
  TPalette palette = TPalette::Day;
};

// With what Qt left of the arguments (QCoreApplication::arguments(), the program's name
// first), parsed once: answers --help and --version, and refuses anything else with the usage
// on stderr and exit code 2; else the window opens, in the palette asked for.
//   {"passplot", "--palette", "dusk"} -> {std::nullopt, Dusk}   {"passplot", "-v"} -> {0, Day}
TCommandLineAnswer AnswerCommandLine(const QStringList& arguments);
