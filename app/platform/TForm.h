// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include <QString>
#include <QWidget>

#include "platform/TNotifyEvent.h"

class QContextMenuEvent;
class TPanel;

// A top-level window built from a definition: a derived class's constructor creates the rows
// and controls with their sizes, texts and events; Create() then runs OnCreate while the window
// is still hidden. The rows keep their heights as the window is resized, and the window cannot
// be made smaller than they need. Its texts are drawn DesignTextSize pixels high in the
// desktop's font family, whatever size the desktop's font is. No control has the focus when the
// window opens.
//
// Its context menu offers the palettes (TPalette.h) as three checkable items, «День»,
// «Сумерки» and «Ночь», the one in force checked; choosing one puts it in force for every
// window. It opens on a right click anywhere but in a text field (which has its own editing
// menu), and from the keyboard with the menu key or Shift+F10 where the focus is not in one.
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
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Shift+F10 in the window opens the context menu of the focused control, as the menu key
  // does: Windows' platform plugin makes a context menu event of both keys, X11's of the menu
  // key alone.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The rows: top, stacked down from the top edge in the order given; bottom, stacked down to
  // the bottom edge in the order given. The space between them takes what the window grows.
  void SetRows(std::initializer_list<TPanel*> top, std::initializer_list<TPanel*> bottom);
  // The controls Tab moves the focus through, in order; Shift+Tab goes back, and from the last
  // Tab goes to the first again.
  void SetTabOrder(std::initializer_list<QWidget*> order);

 private:
  // While the context menu is open, a second request (a platform that sends one of its own
  // for a key already handled) opens no second menu.
  bool context_menu_open_ = false;
};
