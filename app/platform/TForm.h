#pragma once

#include <memory>
#include <utility>

#include <QString>
#include <QWidget>

#include "platform/TNotifyEvent.h"

// A top-level window built from a definition: a derived class's constructor creates the
// controls with their positions, texts and events; Create() then lays them out and runs
// OnCreate while the window is still hidden. The aligned controls are placed again whenever
// the window is resized, and the window cannot be made smaller than they need. Its texts are
// drawn DesignTextSize pixels high in the desktop's font family, whatever size the desktop's
// font is. The first form created becomes the application's main form.
class TForm : public QWidget {
  Q_OBJECT

 public:
  // The height of the window's text in logical pixels, as the fixed layout was made for.
  static constexpr int DesignTextSize = 12;

  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  // Builds a T (its definition), lays it out and runs its OnCreate, as the application does
  // for its forms; the form is not shown.
  template <class T, class... Args>
  static std::unique_ptr<T> Create(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    form->Loaded();
    form->DoCreate();
    return form;
  }

  void SetCaption(const QString& caption);
  // The size of the client area, the window's frame not counted.
  void SetClientSize(int width, int height);

  // Runs once, from Create(), before the window is first shown.
  TNotifyEvent OnCreate;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // After the definition: places the aligned controls, chains the Tab order, and takes the
  // focus itself so that no control has it when the window opens.
  void Loaded();
  // Runs OnCreate; an exception from it goes to the application's error handler.
  void DoCreate();
};
