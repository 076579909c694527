// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TApplication.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLatin1String>
#include <QLocale>
#include <QString>

#include "platform/Exception.h"
#include "platform/TAccessible.h"
#include "platform/TCommandLine.h"
#include "platform/TExceptionDialog.h"
#include "platform/TFormatSettings.h"
#include "platform/TPalette.h"

namespace {

// The window an object belongs to, for the error box to be modal over; else the active one.
QWidget* WindowOf(QObject* object) {
  if (object != nullptr && object->isWidgetType()) {
    return static_cast<QWidget*>(object)->window();
  }
  return QApplication::activeWindow();
}

// Qt's application with the last line of defence of the error handler: an exception that
// escapes the handling of any event ends at the dispatch, so it never reaches the event loop
// (which would end). The program's own events are caught before that, in Invoke.
class TDispatcher final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      Application->HandleException(error, WindowOf(receiver));
    } catch (...) {
      Application->HandleUnknownException(WindowOf(receiver));
    }
    return true;
  }
};

TApplication application_object;

}  // namespace

TApplication* const Application = &application_object;

TApplication::TApplication() = default;

TApplication::~TApplication() {
  Finalize();
}

void TApplication::Initialize(int& argc, char** argv) {
  if (qt_ != nullptr) {
    return;
  }
  qt_ = std::make_unique<TDispatcher>(argc, argv);
  InstallAccessibility();
  FormatSettings = ReadFormatSettings(QLocale::system());
}

std::optional<int> TApplication::Start(int& argc, char** argv) {
  if (const std::optional<int> exit_code = AnswerBeforeQt(argc, argv)) {
    return exit_code;
  }
  Initialize(argc, argv);
  const TCommandLineAnswer answer = AnswerCommandLine(QCoreApplication::arguments());
  if (answer.exit_code) {
    Finalize();
    return answer.exit_code;
  }
  // Before any window exists, so that each is first shown in it.
  SetPalette(answer.palette);
  return std::nullopt;
}

int TApplication::Run() {
  int exit_code = 0;
  if (create_main_form_) {
    main_form_ = create_main_form_();
    main_form_->show();
    exit_code = QApplication::exec();
  }
  main_form_.reset();
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    // Qt 6.4's Wayland display, destroyed with the application object, stops its event thread
    // and waits for it; now and then (6 closes in 200) that thread is blocked reading events
    // and the wait never ends: the window is gone and the process stays. Nothing is left to
    // save once the forms are destroyed, so the process ends here, as the system would end it.
    std::fflush(nullptr);
    std::_Exit(exit_code);
  }
  Finalize();
  return exit_code;
}

void TApplication::Finalize() {
  main_form_.reset();
  qt_.reset();
}

void TApplication::HandleException(const std::exception& error, QWidget* owner) {
  if (const auto* exception = dynamic_cast<const Exception*>(&error)) {
    ShowException(owner, exception->Message());
  } else {
    ShowException(owner, QString::fromUtf8(error.what()));
  }
}

void TApplication::HandleUnknownException(QWidget* owner) {
  ShowException(owner, QStringLiteral("Unknown exception"));
}

void Invoke(const TNotifyEvent& handler, QObject* sender) {
  if (!handler) {
    return;
  }
  try {
    handler(sender);
  } catch (const std::exception& error) {
    Application->HandleException(error, WindowOf(sender));
  } catch (...) {
    Application->HandleUnknownException(WindowOf(sender));
  }
}
