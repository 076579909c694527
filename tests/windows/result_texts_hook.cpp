// Linked into a copy of the program (its own main, unchanged) so that a test driving it from
// outside can read what the window shows: as the program quits, the eight result labels are
// written to the file PASSPLOT_RESULT_TEXTS names, one "Name=text" line each, in UTF-8.
// Without that variable the hook does nothing.

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>

namespace {

const char* const kResultLabels[] = {"Label12", "Label14", "Label8",  "Label10",
                                     "Label20", "Label21", "Label17", "Label18"};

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
  for (const char* name : kResultLabels) {
    const auto* label = form->findChild<QLabel*>(QLatin1String(name));
    const QString text = label != nullptr ? label->text() : QStringLiteral("<missing>");
    file.write(QByteArray(name) + '=' + text.toUtf8() + '\n');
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
