// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real program (LD_PRELOAD) to use it as a user would, with no input device:
// once the main window is shown it clicks the calculate button, then types a text that is no
// number into Edit7 and clicks again, closes the error box that opens, and closes the window.
// It prints the label texts (and whether they are the defaults' results) and the error box's
// message to standard error, and writes nothing else, so that what the program itself opens and
// writes can be watched from outside.

#include <cstddef>
#include <cstdio>
#include <string_view>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "memory_form.h"

namespace {

QWidget* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("Form1") && widget->isVisible()) {
      return widget;
    }
  }
  return nullptr;
}

// Prints each result label's text, then whether they are the texts of the window's defaults.
void PrintLabels(QWidget* window) {
  bool defaults = true;
  for (std::size_t k = 0; k < plot_test::write_order_names.size(); ++k) {
    const std::string_view name = plot_test::write_order_names[k];
    const auto* label = window->findChild<QLabel*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    const QByteArray text = label != nullptr ? label->text().toUtf8() : "(missing)";
    std::fprintf(stderr, "driver: %.*s %s\n", static_cast<int>(name.size()), name.data(),
                 text.constData());
    defaults = defaults && text.toStdString() == plot_test::default_results[k];
  }
  std::fprintf(stderr, "driver: %s\n",
               defaults ? "the labels read the defaults' results" : "the labels read otherwise");
}

// Closes the error box from inside the event loop that its exec() runs.
void CloseErrorBoxWhenOpen(int tries) {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    std::fprintf(stderr, "driver: error box \"%s\"\n", box->text().toUtf8().constData());
    box->accept();
    return;
  }
  if (tries > 0) {
    QTimer::singleShot(10, [tries] { CloseErrorBoxWhenOpen(tries - 1); });
  }
}

void Drive(int tries) {
  QWidget* window = MainWindow();
  if (window == nullptr) {
    if (tries > 0) {
      QTimer::singleShot(20, [tries] { Drive(tries - 1); });
    } else {
      std::fprintf(stderr, "driver: no main window\n");
      QCoreApplication::exit(3);
    }
    return;
  }
  auto* button = window->findChild<QAbstractButton*>(QStringLiteral("Button1"));
  auto* edit7 = window->findChild<QLineEdit*>(QStringLiteral("Edit7"));
  if (button == nullptr || edit7 == nullptr) {
    std::fprintf(stderr, "driver: no Button1 or Edit7\n");
    QCoreApplication::exit(3);
    return;
  }
  button->click();
  PrintLabels(window);

  edit7->setText(QStringLiteral("20 kb"));
  CloseErrorBoxWhenOpen(500);
  button->click();  // returns once the box is closed
  std::fprintf(stderr, "driver: closing the window\n");
  window->close();
}

void Start() {
  QTimer::singleShot(0, [] { Drive(500); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
