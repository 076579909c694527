// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TCommandLine.h"

#include <algorithm>
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLatin1Char>
#include <QString>

#include "platform/TPalette.h"
#include "version.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toUtf8().constData(), stream);
}

// The parser of the program's arguments, with the program's name and version set for it.
class TParser {
 public:
  TParser()
      : help_(parser_.addHelpOption()),
        version_(parser_.addVersionOption()),
        palette_(QStringLiteral("palette"),
                 QStringLiteral("The window's colours: day (the default), dusk, or night (dim "
                                "red on black, for eyes adapted to the dark)."),
                 QStringLiteral("day|dusk|night")) {
    parser_.addOption(palette_);
    QCoreApplication::setApplicationName(QStringLiteral("passplot"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kPassplotVersion));
    parser_.setApplicationDescription(QStringLiteral(
        "Расхождение с целью в море: a navigator's calculator for passing another vessel at "
        "sea.\nStarted without arguments, or with --palette alone, it opens its window. See "
        "passplot(1)."));
  }

  // Parses arguments; on an error or an unexpected argument returns its message.
  std::optional<QString> Parse(const QStringList& arguments) {
    if (!parser_.parse(arguments)) {
      return parser_.errorText();
    }
    if (const QStringList positional = parser_.positionalArguments(); !positional.isEmpty()) {
      return QStringLiteral("Unexpected argument '%1'.").arg(positional.constFirst());
    }
    if (parser_.isSet(palette_) && !PaletteFromName(parser_.value(palette_))) {
      return QStringLiteral("Unknown palette '%1': it is day, dusk or night.")
          .arg(parser_.value(palette_));
    }
    return std::nullopt;
  }

  // The palette asked for, once Parse has accepted the arguments; day when none is.
  TPalette Palette() const {
    return PaletteFromName(parser_.value(palette_)).value_or(TPalette::Day);
  }

  // 0 after printing the usage or the version when one was asked for; else std::nullopt.
  std::optional<int> AnswerHelpOrVersion() {
    if (parser_.isSet(help_) || parser_.isSet(QStringLiteral("help-all"))) {
      Print(stdout, parser_.helpText());
      return 0;
    }
    if (parser_.isSet(version_)) {
      Print(stdout, QStringLiteral("passplot %1\n").arg(QString::fromLatin1(kPassplotVersion)));
      return 0;
    }
    return std::nullopt;
  }

  int Refuse(const QString& error) {
    Print(stderr, QStringLiteral("passplot: %1\n\n").arg(error) + parser_.helpText());
    return 2;
  }

 private:
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption palette_;
};

}  // namespace

std::optional<int> AnswerBeforeQt(int argc, char** argv) {
  if (argc <= 1) {
    return std::nullopt;
  }
  // The parser takes the program's name for its usage line from the application object; a
  // core application opens no display.
  QCoreApplication core(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  // Qt's own options are single-dash words (-platform, -style, -reverse), which the
  // application takes as it starts; without one, the command line is decided here.
  const bool may_hold_qt_options =
      std::any_of(arguments.cbegin() + 1, arguments.cend(), [](const QString& argument) {
        return argument.size() > 2 && argument.startsWith(QLatin1Char('-')) &&
               argument.at(1) != QLatin1Char('-');
      });
  if (!may_hold_qt_options) {
    return AnswerCommandLine(arguments).exit_code;
  }
  TParser parser;
  if (parser.Parse(arguments)) {
    return std::nullopt;
  }
  return parser.AnswerHelpOrVersion();
}

TCommandLineAnswer AnswerCommandLine(const QStringList& arguments) {
  TParser parser;
  if (const std::optional<QString> error = parser.Parse(arguments)) {
    return {parser.Refuse(*error)};
  }
  if (const std::optional<int> exit_code = parser.AnswerHelpOrVersion()) {
    return {exit_code};
  }
  return {std::nullopt, parser.Palette()};
}
