// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a copy of the program (its own main, unchanged) so that a test driving it from
// outside can read what the window shows: as the program quits, the eight result labels are
// written to the file PASSPLOT_RESULT_TEXTS names, one "Name=text" line each, in UTF-8.
// Without that variable the hook does nothing.

#include <string_view>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include "memory_form.h"

namespace {

void WriteResultTexts() {
  const QString path = qEnvironmentVariable("PASSPLOT_RESULT_TEXTS");
  QWidget* form = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("Form1")) {
      form = widget;
    }
  }
  QFile file(path);
  if (form == nullptr || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return;
  }
  for (std::string_view name : plot_test::write_order_names) {
    const QString object_name =
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    const auto* label = form->findChild<QLabel*>(object_name);
    const QString text = label != nullptr ? label->text() : QStringLiteral("<missing>");
    file.write(object_name.toUtf8() + '=' + text.toUtf8() + '\n');
  }
}

void InstallHook() {
  if (qEnvironmentVariableIsEmpty("PASSPLOT_RESULT_TEXTS")) {
    return;
  }
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &WriteResultTexts);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallHook)
