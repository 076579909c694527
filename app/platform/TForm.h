// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include <QString>
#include <QWidget>

#include "platform/TNotifyEvent.h"

class TPanel;

// A top-level window built from a definition: a derived class's constructor creates the rows
// and controls with their sizes, texts and events; Create() then runs OnCreate while the window
// is still hidden. The rows keep their heights as the window is resized, and the window cannot
// be made smaller than they need. Its texts are drawn DesignTextSize pixels high in the
// desktop's font family, whatever size the desktop's font is. No control has the focus when the
// window opens.
class TForm : public QWidget {
  Q_OBJECT

 public:
  // The height of the window's text in logical pixels, the size the fixed layout was made for.
  static constexpr int DesignTextSize = 12;

  explicit TForm(QWidget* parent = nullptr);

  // Builds a T (its definition) and runs its OnCreate, as the application does for its form;
  // the form is not shown. An exception from OnCreate goes to the default error handler.
  template <class T, class... Args>
  static std::unique_ptr<T> Create(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    Invoke(form->OnCreate, form.get());
    return form;
  }

  void SetCaption(const QString& caption);
  // The size of the client area, the window's frame not counted.
  void SetClientSize(int width, int height);

  // Runs once, from Create(), before the window is first shown.
  TNotifyEvent OnCreate;

 protected:
  // The rows: top, stacked down from the top edge in the order given; bottom, stacked down to
  // the bottom edge in the order given. The space between them takes what the window grows.
  void SetRows(std::initializer_list<TPanel*> top, std::initializer_list<TPanel*> bottom);
  // The controls Tab moves the focus through, in order; Shift+Tab goes back, and from the last
  // Tab goes to the first again.
  void SetTabOrder(std::initializer_list<QWidget*> order);
};
