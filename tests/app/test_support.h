#pragma once

#include <memory>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTime>
#include <QTimer>

#include "Unit1.h"
#include "platform/TApplication.h"
#include "platform/TClock.h"
#include "platform/TTimeEdit.h"

// A test program with the application object started as the program starts it, so that the
// regional settings are read from the environment and the error handler is in place.
#define PASSPLOT_TEST_MAIN(TestClass)             \
  int main(int argc, char* argv[]) {              \
    Application->Initialize(argc, argv);          \
    int failures = 0;                             \
    {                                             \
      TestClass test;                             \
      failures = QTest::qExec(&test, argc, argv); \
    }                                             \
    Application->Finalize();                      \
    return failures;                              \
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

// How the user closes the error box.
enum class CloseBy { Return, Enter, Space, Escape, MouseOnOk };

// What an error box showed, once one has been closed.
struct ErrorBoxSeen {
  bool shown = false;
  bool closed = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat text_format = Qt::AutoText;
  QMessageBox::StandardButtons buttons;
  QWidget* owner = nullptr;
  bool modal = false;
};

// Waits (from the event loop the box runs) for the error box to open, notes what it shows and
// closes it the way given, with a real key or mouse event. A box that the event leaves open is
// closed by force, with closed left false, so that a failing test does not hang.
class ErrorBoxCloser {
 public:
  explicit ErrorBoxCloser(CloseBy how) : how_(how) {
    // Every poll checks that the closer is still alive: a click that opens no box leaves the
    // first one pending after the closer has gone.
    QTimer::singleShot(0, [this, alive = alive_] {
      if (*alive) {
        Poll();
      }
    });
  }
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

  void Poll() {
    QMessageBox* box = OpenBox();
    if (box == nullptr || !box->isActiveWindow()) {
      // Not open yet, or not yet taking the keyboard: keys go where the focus is, as a user's
      // do, so wait until the box has it.
      if (++polls_ < 200) {
        auto alive = alive_;
        QTimer::singleShot(5, [this, alive] {
          if (*alive) {
            Poll();
          }
        });
      }
      return;
    }
    seen_.shown = true;
    seen_.title = box->windowTitle();
    seen_.text = box->text();
    seen_.icon = box->icon();
    seen_.text_format = box->textFormat();
    seen_.buttons = box->standardButtons();
    seen_.owner = box->parentWidget();
    seen_.modal = box->isModal();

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
    }
    seen_.closed = guard.isNull() || !guard->isVisible();
    if (!seen_.closed) {
      guard->done(QMessageBox::Ok);
    }
  }

  CloseBy how_;
  ErrorBoxSeen seen_;
  int polls_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace passplot_test
