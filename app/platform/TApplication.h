// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "platform/TForm.h"

class QApplication;
class QWidget;

// The application object: the Qt application, the one main window, and the default error
// handler. The program's entry does three things with it:
//   Application->Start(argc, argv);       // the command line; Qt, and the regional settings
//   Application->CreateForm(Form1);       // registers TForm1 for its one instance Form1
//   return Application->Run();            // builds Form1, shows it, runs the event loop
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Starts Qt (argc and argv must outlive the application, as Qt keeps them) and reads the
  // regional settings into FormatSettings. Once only.
  void Initialize(int& argc, char** argv);

  // The program's start: answers --help, --version or a wrong argument (TCommandLine.h) and
  // returns the exit code, with no window and Qt ended; otherwise Initialize has run, the
  // palette asked for (--palette) is in force, and it returns std::nullopt, for the main window
  // to be created and run.
  std::optional<int> Start(int& argc, char** argv);

  // Registers T as the class of the main window; Run() builds it and stores it in reference,
  // which is set back to null when the window is destroyed.
  template <class T>
  void CreateForm(T*& reference) {
    create_main_form_ = [&reference]() -> std::unique_ptr<TForm> {
      std::unique_ptr<T> form = TForm::Create<T>();
      reference = form.get();
      QObject::connect(form.get(), &QObject::destroyed, [&reference] { reference = nullptr; });
      return form;
    };
  }

  // Builds the main window, shows it and runs the event loop until it is closed; then destroys
  // the window and Qt. Returns the event loop's exit code: 0 once the window is closed.
  int Run();

  // Destroys the main window and Qt; Run() ends with it. For a program that never calls Run().
  void Finalize();

  // The default error handler: shows the exception's message in the error box, modal, over
  // owner (the window the failing event belongs to; may be null), and returns when the user
  // has closed it. The message of an Exception is shown as it is; any other's what() is read
  // as UTF-8.
  void HandleException(const std::exception& error, QWidget* owner);
  void HandleUnknownException(QWidget* owner);

 private:
  std::unique_ptr<QApplication> qt_;
  std::function<std::unique_ptr<TForm>()> create_main_form_;
  std::unique_ptr<TForm> main_form_;
};

// The one application object.
extern TApplication* const Application;
