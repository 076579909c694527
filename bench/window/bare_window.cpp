// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the program's start-up: a bare Qt program with the same 39 plain widgets
// (8 panels, 21 labels, 7 line edits, 2 time edits, 1 push button) at the same places in a
// 339 x 480 window, and nothing else: no layer of ours, no regional settings, no handlers.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QWidget>

namespace {

// The window becomes the panel's parent and so deletes it. A panel is 48 pixels high, so y values
// in multiples of 48 keep the rows from overlapping.
QWidget* Panel(QWidget* window, int y) {
  auto* panel = new QWidget(window);
  panel->setGeometry(0, y, 339, 48);
  return panel;
}

// Builds a T as the panel's child, which the panel then owns, over the panel's full height. x
// counts from the panel's left edge. Without a text the widget keeps what its constructor gave it.
template <class T>
T* In(QWidget* panel, int x, int width, const char* text = nullptr) {
  auto* widget = new T(panel);
  widget->setGeometry(x, 0, width, 48);
  // QTimeEdit has no setText, so the branch has to be dropped at compile time; a plain if would
  // not compile for it.
  if constexpr (!std::is_same_v<T, QTimeEdit>) {
    if (text != nullptr) {
      widget->setText(QString::fromUtf8(text));
    }
  }
  return widget;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Declared after the application and so destroyed before it: a widget needs a living
  // QApplication.
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.resize(339, 480);

  QWidget* panel1 = Panel(&window, 0);
  // The widths follow on from the left: 57 + 57 + 48 + 72 + 48 = 282, which leaves 57 pixels of
  // the row empty.
  In<QTimeEdit>(panel1, 0, 57);
  In<QLabel>(panel1, 57, 57, "Пеленг1");
  In<QLineEdit>(panel1, 114, 48, "30");
  In<QLabel>(panel1, 162, 72, "Дистанция1");
  In<QLineEdit>(panel1, 234, 48, "100");
  QWidget* panel2 = Panel(&window, 48);
  In<QTimeEdit>(panel2, 0, 57);
  In<QLabel>(panel2, 57, 57, "Пеленг2");
  In<QLineEdit>(panel2, 114, 48, "28");
  In<QLabel>(panel2, 162, 72, "Дистанция2");
  In<QLineEdit>(panel2, 234, 48, "98");
  QWidget* panel3 = Panel(&window, 96);
  In<QLabel>(panel3, 0, 65, "Курс мой");
  In<QLineEdit>(panel3, 65, 48, "45");
  In<QLabel>(panel3, 113, 72, "Скорость");
  In<QLineEdit>(panel3, 185, 48, "13");
  // The y values, not the panels' numbers, set the order on the screen; the band from 192 to 287
  // stays empty.
  QWidget* panel7 = Panel(&window, 144);
  In<QLabel>(panel7, 0, 89, "Дистанция расхождения");
  In<QLineEdit>(panel7, 89, 40, "20");
  QWidget* panel4 = Panel(&window, 288);
  In<QPushButton>(panel4, 0, 339, "Расчёт");
  QWidget* panel8 = Panel(&window, 336);
  In<QLabel>(panel8, 0, 65, "Изменить курс");
  In<QLabel>(panel8, 65, 48, "Label17");
  In<QLabel>(panel8, 113, 48, "Label18");
  In<QLabel>(panel8, 161, 64, "Изменить скорость");
  In<QLabel>(panel8, 225, 48, "Label20");
  In<QLabel>(panel8, 273, 48, "Label21");
  QWidget* panel6 = Panel(&window, 384);
  In<QLabel>(panel6, 0, 89, "Дистанция расхождения");
  In<QLabel>(panel6, 89, 56, "Label12");
  In<QLabel>(panel6, 145, 80, "По пеленгу");
  In<QLabel>(panel6, 225, 64, "Label14");
  QWidget* panel5 = Panel(&window, 432);
  In<QLabel>(panel5, 0, 73, "Курс цели");
  In<QLabel>(panel5, 73, 72, "Label8");
  In<QLabel>(panel5, 145, 72, "Скорость цели");
  In<QLabel>(panel5, 217, 56, "Label10");

  // Shown last, because Qt does not by itself show a child added to a window that is already
  // visible.
  window.show();
  return QApplication::exec();
}
