// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "platform/TPalette.h"
#include "platform/TPanel.h"

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Holding the focus itself keeps Qt from handing it to the first control when the window
  // is activated; click focus leaves the form out of the Tab cycle.
  setFocusPolicy(Qt::ClickFocus);
  setFocus(Qt::OtherFocusReason);
  // The controls stand at fixed places and sizes, made for text of one size; a desktop's larger
  // font would cut them. The family follows the desktop; a user who wants larger text gets the
  // whole window larger through the screen's scale.
  QFont design = QApplication::font();
  design.setPixelSize(DesignTextSize);
  setFont(design);
  QCoreApplication::instance()->installEventFilter(this);
}

void TForm::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (context_menu_open_) {
    return;
  }
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("PaletteMenu"));
  menu.setAccessibleName(QStringLiteral("Палитра"));
  auto* choices = new QActionGroup(&menu);
  for (const TPalette palette : AllPalettes) {
    QAction* action = menu.addAction(PaletteCaption(palette));
    action->setObjectName(PaletteName(palette));
    action->setCheckable(true);
    action->setChecked(palette == CurrentPalette());
    choices->addAction(action);
    connect(action, &QAction::triggered, this, [palette] { SetPalette(palette); });
  }
  context_menu_open_ = true;
  menu.exec(event->globalPos());
  context_menu_open_ = false;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
    return QWidget::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = static_cast<QWidget*>(watched);
  if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier ||
      widget->window() != this) {
    return QWidget::eventFilter(watched, event);
  }
  if (!key->isAutoRepeat()) {
    // Where Qt puts a menu opened by the menu key: at the text cursor, else the middle.
    const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : widget->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                           key->modifiers());
    QCoreApplication::sendEvent(widget, &menu);
  }
  return true;
}

void TForm::SetCaption(const QString& caption) {
  setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height) {
  resize(width, height);
}

void TForm::SetRows(std::initializer_list<TPanel*> top, std::initializer_list<TPanel*> bottom) {
  // The layout also makes the rows' own minimum the window's: the widest row, all rows' height.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (TPanel* row : top) {
    rows->addWidget(row);
  }
  rows->addStretch();
  for (TPanel* row : bottom) {
    rows->addWidget(row);
  }
  // Laid out now, so that OnCreate and anyone looking before the first show see the controls
  // where they belong (a hidden window is otherwise laid out only when shown).
  rows->activate();
  for (const std::initializer_list<TPanel*>& edge : {top, bottom}) {
    for (TPanel* row : edge) {
      row->layout()->activate();
    }
  }
}

void TForm::SetTabOrder(std::initializer_list<QWidget*> order) {
  // Starting the chain at the form makes Tab from "nothing focused" go to the first control.
  QWidget* previous = this;
  for (QWidget* control : order) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
}
