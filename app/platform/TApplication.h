#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "platform/TForm.h"
#include "platform/TNotifyEvent.h"

class QApplication;

// The application object: the Qt application, the forms, and the default error handler.
// The program's entry does three things with it:
//   Application->Initialize(argc, argv);  // Qt, and the regional settings, read once
//   Application->CreateForm(Form1);       // registers TForm1 for its one instance Form1
//   return Application->Run();            // builds the forms, shows the main one, runs
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Starts Qt (argc and argv must outlive the application, as Qt keeps them) and reads the
  // regional settings into FormatSettings. Once only.
  void Initialize(int& argc, char** argv);

  // Registers form class T; Run() builds it and stores it in reference, which it sets back to
  // null when the form is destroyed.
  template <class T>
  void CreateForm(T*& reference) {
    factories_.push_back([&reference]() -> std::unique_ptr<TForm> {
      std::unique_ptr<T> form = TForm::Create<T>();
      reference = form.get();
      QObject::connect(form.get(), &QObject::destroyed, [&reference] { reference = nullptr; });
      return form;
    });
  }

  // Builds the registered forms in order, shows the main form and runs the event loop until
  // the last window is closed; then destroys the forms and Qt. Returns the exit code, 0. On
  // Wayland the process ends with that code once the forms are destroyed, without destroying
  // Qt (see TApplication.cpp).
  int Run();

  // Destroys the forms and Qt; Run() ends with it. For a program that never calls Run().
  void Finalize();

  // The form the error box belongs to: the first one built, until it is destroyed.
  TForm* MainForm() const { return main_form_; }
  void SetMainForm(TForm* form) { main_form_ = form; }

  // Runs handler, if any, with sender. An exception escaping it goes to HandleException:
  // the program's events end here, so that no exception unwinds through Qt's own frames.
  void Invoke(const TNotifyEvent& handler, QObject* sender);

  // The default error handler: shows the exception's message in the error box, modal, over
  // the main form, and returns when the user has closed it. The message of an Exception is
  // shown as it is; any other's what() is read as UTF-8.
  void HandleException(const std::exception& error);
  void HandleUnknownException();

 private:
  std::unique_ptr<QApplication> qt_;
  std::vector<std::function<std::unique_ptr<TForm>()>> factories_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* main_form_ = nullptr;
};

// The one application object.
extern TApplication* const Application;
