#pragma once

// What the hardening tests and benchmarks share: the window as the program builds it, a click
// that closes the error box it may open and says what the box showed, the window's default
// texts and results, and the huge texts.

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "Unit1.h"
#include "platform/TApplication.h"
#include "platform/TTimeEdit.h"

namespace passplot_hardening {

// The window at 16:39, laid out and shown (offscreen), FormCreate run.
inline std::unique_ptr<TForm1> MakeShownForm() {
  auto form = TForm::Create<TForm1>([] { return EncodeTime(16, 39); });
  form->show();
  return form;
}

inline TEdit* EditField(TForm1& form, int index) {
  TEdit* const edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                          form.Edit5, form.Edit6, form.Edit7};
  return edits[index];
}

// The texts of the fields in the window's definition, Edit1 to Edit7.
inline const QStringList& DefaultTexts() {
  static const QStringList texts = {"30", "100", "28", "98", "45", "13", "20"};
  return texts;
}

// The labels in the order the click writes them, and their texts on the defaults.
inline QStringList LabelTexts(const TForm1& form) {
  return {form.Label12->text(), form.Label14->text(), form.Label8->text(),  form.Label10->text(),
          form.Label20->text(), form.Label21->text(), form.Label17->text(), form.Label18->text()};
}

inline const QStringList& DefaultResults() {
  static const QStringList texts = {"9", "44", "16", "10", "11", "15", "-36", "126"};
  return texts;
}

// What a click showed in the error box; empty when no box opened.
struct ClickResult {
  bool box_shown = false;
  QString message;
  QSize box_size;     // the box's frame, as shown
  QSize screen_size;  // the available part of the box's screen
};

// Clicks the calculate button; an error box that opens is closed from inside the event loop
// its exec() runs, once it is shown, with what it showed noted first. The poll holds its own
// state, so that a timer left over after the click can do no harm.
inline ClickResult ClickAndCloseBox(TForm1& form) {
  struct state {
    ClickResult result;
    bool done = false;
  };
  auto shared = std::make_shared<state>();
  std::shared_ptr<std::function<void()>> poll = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> weak_poll = poll;
  *poll = [shared, weak_poll] {
    if (shared->done) {
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shared->result.box_shown = true;
      // A long message is shown shortened, and whole in the details.
      shared->result.message = box->detailedText().isEmpty() ? box->text() : box->detailedText();
      shared->result.box_size = box->frameGeometry().size();
      if (const QScreen* screen = box->screen()) {
        shared->result.screen_size = screen->availableGeometry().size();
      }
      box->done(QMessageBox::Ok);
      return;
    }
    if (auto next = weak_poll.lock()) {
      QTimer::singleShot(1, [next] { (*next)(); });
    }
  };
  QTimer::singleShot(0, [poll] { (*poll)(); });
  form.Button1->click();  // returns once the box, if any, is closed
  shared->done = true;
  return shared->result;
}

// The message the error box shows for a text that is not a number.
inline QString ConversionMessage(const QString& text) {
  return "'" + text + "' is not a valid floating point value.";
}

}  // namespace passplot_hardening
