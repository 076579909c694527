// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;

// A row of a window: a plain container of fixed height, as wide as the window, whose controls
// sit side by side from its left edge, each the row's full height. Widening the row widens only
// a control added to fill it.
class TPanel : public QWidget {
  Q_OBJECT

 public:
  TPanel(QWidget* parent, const QString& name, int height);

  // Adds control to the right of those added before, width wide.
  void AddLeft(QWidget* control, int width);
  // Adds control to fill the rest of the row; nothing is added after it.
  void AddClient(QWidget* control);

 private:
  QHBoxLayout* row_;
};
