// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window's tests and benchmarks share: the application object started as the program
// starts it, the window as the program builds it, its fields and result labels with the
// defaults' texts, and the error box, noted and closed from inside the event loop it runs.

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTime>
#include <QTimer>

#include "Unit1.h"
#include "memory_form.h"
#include "platform/TApplication.h"
#include "platform/TClock.h"
#include "platform/TTimeEdit.h"

namespace passplot_test {

// The application object started as the program starts it, so that the regional settings are
// read from the environment and the error handler is in place; finalized when this goes.
class TestApplication {
 public:
  TestApplication(int& argc, char** argv) { Application->Initialize(argc, argv); }
  ~TestApplication() { Application->Finalize(); }
  TestApplication(const TestApplication&) = delete;
  TestApplication& operator=(const TestApplication&) = delete;
};

}  // namespace passplot_test

// A Qt Test program whose test object runs inside a TestApplication. The platform is the
// environment's (ctest sets the offscreen one).
#define PASSPLOT_TEST_MAIN(TestClass)                             \
  int main(int argc, char* argv[]) {                              \
    const passplot_test::TestApplication application(argc, argv); \
    TestClass test;                                               \
    return QTest::qExec(&test, argc, argv);                       \
  }

namespace passplot_test {

// A clock that gives the times in order, one per reading, and counts the readings.
struct ScriptedClock {
  std::vector<QTime> times;
  std::shared_ptr<int> readings = std::make_shared<int>(0);

  double operator()() const {
    const QTime time = times.at(static_cast<std::size_t>(*readings));
    ++*readings;
    return TimeOfDay(time);
  }
};

// The window as the program builds it, laid out, FormCreate run, not shown; the clock reads
// 16:39:00 unless given.
inline std::unique_ptr<TForm1> MakeForm1(TClock clock = ScriptedClock{
                                             {QTime(16, 39), QTime(16, 39)}}) {
  return TForm::Create<TForm1>(std::move(clock));
}

// The same, shown (on the offscreen platform under ctest).
inline std::unique_ptr<TForm1> MakeShownForm() {
  auto form = MakeForm1();
  form->show();
  return form;
}

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Edit1 to Edit7 by index, 0 to 6.
inline TEdit* EditField(TForm1& form, int index) {
  TEdit* const edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                          form.Edit5, form.Edit6, form.Edit7};
  return edits[index];
}

// Where the style draws a part of a spin box with up and down buttons (SC_SpinBoxUp,
// SC_SpinBoxDown, SC_SpinBoxEditField), in the spin box's coordinates: where a user clicks it.
inline QRect SpinBoxPart(const QAbstractSpinBox& spin_box, QStyle::SubControl part) {
  QStyleOptionSpinBox option;
  option.initFrom(&spin_box);
  option.rect = spin_box.rect();
  option.frame = spin_box.hasFrame();
  option.buttonSymbols = spin_box.buttonSymbols();
  option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                       QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  return spin_box.style()->subControlRect(QStyle::CC_SpinBox, &option, part, &spin_box);
}

// The texts of a table of the window's defaults, as Qt strings.
template <std::size_t N>
QStringList ToQStrings(const std::array<std::string_view, N>& texts) {
  QStringList strings;
  for (std::string_view text : texts) {
    strings << ToQString(text);
  }
  return strings;
}

// The texts of Edit1 to Edit7 in the window's definition.
inline QStringList DefaultTexts() {
  return ToQStrings(plot_test::default_edits);
}

// Edit1 to Edit7 and both times back to the window's defaults, as a user types them again.
inline void SetDefaults(TForm1& form) {
  const QStringList texts = DefaultTexts();
  for (int field = 0; field < 7; ++field) {
    EditField(form, field)->setText(texts[field]);
  }
  form.TimeEdit1->SetTime(plot_test::default_times[0]);
  form.TimeEdit2->SetTime(plot_test::default_times[1]);
}

// The result labels' names in the order the click writes them: also their texts before any
// click.
inline QStringList ResultLabelNames() {
  return ToQStrings(plot_test::write_order_names);
}

// The result labels' texts in the order the click writes them.
inline QStringList ResultTexts(const TForm1& form) {
  QStringList texts;
  for (const QString& name : ResultLabelNames()) {
    const auto* label = form.findChild<QLabel*>(name);
    texts << (label != nullptr ? label->text() : QStringLiteral("(no %1)").arg(name));
  }
  return texts;
}

// What the click writes on the defaults, in the same order.
inline QStringList DefaultResults() {
  return ToQStrings(plot_test::default_results);
}

// The message the error box shows for a field text that is not a number.
inline QString ConversionMessage(const QString& text) {
  return "'" + text + "' is not a valid floating point value.";
}

// How the error box is closed: by the user, with a real key or mouse event once the box has
// the keyboard, or by the program (QDialog::done) as soon as it is shown, for the checks of
// what it shows.
enum class CloseBy { Return, Enter, Space, Escape, MouseOnOk, Program };

// What an error box showed, once one has been closed.
struct ErrorBoxSeen {
  bool shown = false;
  bool closed = false;
  QString title;
  QString text;
  QString details;  // the whole message, when the box shows it shortened
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat text_format = Qt::AutoText;
  QMessageBox::StandardButtons buttons;
  QWidget* owner = nullptr;
  bool modal = false;
  QSize frame_size;   // the box's frame, as shown
  QSize screen_size;  // the available part of the box's screen

  // The whole message: the details when there are any, else the text.
  QString Message() const { return details.isEmpty() ? text : details; }
};

// Waits (from the event loop the box runs) for the error box to open, notes what it shows and
// closes it the way given. A box that the event leaves open is closed by force, with closed
// left false, so that a failing test does not hang. Every poll checks that the closer is still
// alive: a click that opens no box leaves a poll pending after the closer has gone.
class ErrorBoxCloser {
 public:
  explicit ErrorBoxCloser(CloseBy how) : how_(how) { PollSoon(0); }
  ~ErrorBoxCloser() { *alive_ = false; }
  ErrorBoxCloser(const ErrorBoxCloser&) = delete;
  ErrorBoxCloser& operator=(const ErrorBoxCloser&) = delete;

  const ErrorBoxSeen& seen() const { return seen_; }

 private:
  static QMessageBox* OpenBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
        return box;
      }
    }
    return nullptr;
  }

  void PollSoon(int ms) {
    QTimer::singleShot(ms, [this, alive = alive_] {
      if (*alive) {
        Poll();
      }
    });
  }

  void Poll() {
    QMessageBox* box = OpenBox();
    if (box == nullptr) {
      PollSoon(1);
      return;
    }
    // Keys go where the focus is, as a user's do, so wait until the box has it; a box that
    // never takes it gets the events after a second.
    if (how_ != CloseBy::Program && !box->isActiveWindow() && ++inactive_polls_ < 200) {
      PollSoon(5);
      return;
    }
    seen_.shown = true;
    seen_.title = box->windowTitle();
    seen_.text = box->text();
    seen_.details = box->detailedText();
    seen_.icon = box->icon();
    seen_.text_format = box->textFormat();
    seen_.buttons = box->standardButtons();
    seen_.owner = box->parentWidget();
    seen_.modal = box->isModal();
    seen_.frame_size = box->frameGeometry().size();
    if (const QScreen* screen = box->screen()) {
      seen_.screen_size = screen->availableGeometry().size();
    }

    QPointer<QMessageBox> guard(box);
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
    switch (how_) {
      case CloseBy::Return:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
      case CloseBy::Enter:
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
        break;
      case CloseBy::Space:
        QTest::keyClick(focus, Qt::Key_Space);
        break;
      case CloseBy::Escape:
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
      case CloseBy::MouseOnOk:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
      case CloseBy::Program:
        box->done(QMessageBox::Ok);
        break;
    }
    seen_.closed = guard.isNull() || !guard->isVisible();
    if (!seen_.closed) {
      guard->done(QMessageBox::Ok);
    }
  }

  CloseBy how_;
  ErrorBoxSeen seen_;
  int inactive_polls_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Clicks the calculate button (returning once the box, if one opens, is closed) and says what
// the error box showed; shown is false when none opened.
inline ErrorBoxSeen ClickAndCloseBox(TForm1& form, CloseBy how = CloseBy::Program) {
  const ErrorBoxCloser closer(how);
  form.Button1->click();
  return closer.seen();
}

// Types text into the field as a user does (select all, delete, type), clicks the button with
// the mouse and closes the error box with Return; returns the box's message, empty when none
// opened.
inline QString ClickWith(TForm1& form, TEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  const ErrorBoxCloser closer(CloseBy::Return);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  return closer.seen().shown ? closer.seen().text : QString();
}

}  // namespace passplot_test
