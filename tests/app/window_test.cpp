// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through its real widgets: layout, texts, focus, the click and the error box.
// The numbers themselves are the core's tests; here only that the window wires them.

#include <climits>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTapAndHoldGesture>
#include <QTest>
#include <QTimer>

#include "layout_table.h"
#include "platform/TExceptionDialog.h"
#include "window_support.h"

using passplot_test::ClassOfKind;
using passplot_test::CloseBy;
using passplot_test::ErrorBoxCloser;
using passplot_test::LayoutControl;
using passplot_test::LayoutTable;
using passplot_test::MakeForm1;
using passplot_test::ReadLayoutTable;
using passplot_test::ResultTexts;

Q_DECLARE_METATYPE(CloseBy)

namespace {

// The window's table (web/layout.json), read once.
const LayoutTable& Table() {
  static const LayoutTable table = ReadLayoutTable();
  return table;
}

// Where a control of the table is once the window is resized from 339 x 480 to 420 x 600: the
// bottom panels follow the bottom edge, every panel and the button take the new width, and
// everything else stays.
QRect BoundsAt420x600(const LayoutControl& control) {
  QRect bounds = control.bounds;
  if (control.kind == u"panel" || control.kind == u"button") {
    bounds.setWidth(420);
  }
  if (control.edge == u"bottom") {
    bounds.translate(0, 600 - 480);
  }
  return bounds;
}

const QStringList kNamesBeforeAnyClick = passplot_test::ResultLabelNames();
const QStringList kResultsOfDefaults = passplot_test::DefaultResults();
// After a click that fails at Edit7: the first four labels written, the others as they were.
const QStringList kFirstFourWritten = kResultsOfDefaults.mid(0, 4) + kNamesBeforeAnyClick.mid(4);

// Replaces the field's text as a user does: select all, delete, type.
void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void ShowAndActivate(QWidget& window) {
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

class Thrower : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) {
      throw std::runtime_error("thrown by an event handler");
    }
    return QObject::event(event);
  }
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void window_definition() {
    auto form = MakeForm1();
    QCOMPARE(Table().name, QString("Form1"));
    QCOMPARE(form->objectName(), Table().name);
    QCOMPARE(form->windowTitle(), Table().title);
    QCOMPARE(Table().size, QSize(339, 480));
    QCOMPARE(form->size(), Table().size);  // the client area; the frame is the system's
    QVERIFY(form->isWindow());
    QVERIFY(form->minimumSize() != form->maximumSize());  // resizable
    QVERIFY(!form->testAttribute(Qt::WA_Moved));          // placed by the system
    QCOMPARE(Form1, nullptr);  // tests build their own; only Run() sets the global
  }

  // Every control of the table, with the text the window opens with (a panel and a time field
  // have none).
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QCOMPARE(Table().controls.size(), 39);  // 8 panels, 21 labels, 7 edits, 2 times, 1 button
    for (const LayoutControl& control : Table().controls) {
      QTest::newRow(qPrintable(control.name))
          << control.name << ClassOfKind(control.kind) << control.text;
    }
  }

  // Each control by its object name, of its kind, with the text the window opens with, and
  // with the properties of its kind.
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    auto form = MakeForm1();
    QWidget* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(QString(widget->metaObject()->className()), kind);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->text(), text);
      QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
      QVERIFY(label->wordWrap());
      QCOMPARE(label->textFormat(), Qt::PlainText);
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QCOMPARE(edit->text(), text);
      QCOMPARE(edit->maxLength(), INT_MAX);
      QVERIFY(edit->validator() == nullptr);
      QVERIFY(edit->inputMask().isEmpty());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QCOMPARE(button->text(), text);
    }
  }

  void geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("bounds");
    for (const LayoutControl& c : Table().controls) {
      QTest::addRow("%s at 339x480", qPrintable(c.name))
          << c.name << c.parent << QSize(339, 480) << c.bounds;
    }
    for (const LayoutControl& c : Table().controls) {
      QTest::addRow("%s at 420x600", qPrintable(c.name))
          << c.name << c.parent << QSize(420, 600) << BoundsAt420x600(c);
    }
  }

  void geometry() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QSize, client);
    QFETCH(QRect, bounds);
    auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (client != form->size()) {
      form->resize(client);
      QTRY_COMPARE(form->size(), client);
    }
    QWidget* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), bounds);
  }

  void every_control_is_placed() {
    auto form = MakeForm1();
    QCOMPARE(form->findChildren<TPanel*>().size() + form->findChildren<TLabel*>().size() +
                 form->findChildren<TEdit*>().size() + form->findChildren<TTimeEdit*>().size() +
                 form->findChildren<TButton*>().size(),
             Table().controls.size());
  }

  // What the table says of each control beyond its place and text: the field a caption names
  // (its buddy), the name a screen reader says, and a time field's time as the window is
  // defined, before FormCreate sets it from the clock.
  void buddies_names_and_times_are_the_tables_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("buddy");
    QTest::addColumn<QString>("accessible_name");
    QTest::addColumn<QString>("time");
    for (const LayoutControl& c : Table().controls) {
      QTest::newRow(qPrintable(c.name)) << c.name << c.buddy << c.accessible_name << c.value;
    }
  }

  void buddies_names_and_times_are_the_tables() {
    QFETCH(QString, name);
    QFETCH(QString, buddy);
    QFETCH(QString, accessible_name);
    QFETCH(QString, time);
    TForm1 form;
    auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->accessibleName(), accessible_name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->buddy() != nullptr ? label->buddy()->objectName() : QString(), buddy);
    } else {
      QCOMPARE(QString(), buddy);
    }
    if (auto* time_edit = qobject_cast<TTimeEdit*>(widget)) {
      QCOMPARE(time_edit->time().toString(QStringLiteral("HH:mm")), time);
    } else {
      QCOMPARE(QString(), time);
    }
  }

  void band_between_panels_is_empty_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("band_bottom");
    QTest::newRow("339x480") << QSize(339, 480) << 288;
    QTest::newRow("420x600") << QSize(420, 600) << 408;
  }

  void band_between_panels_is_empty() {
    QFETCH(QSize, client);
    QFETCH(int, band_bottom);
    auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(client);
    QTRY_COMPARE(form->size(), client);
    for (int y = 192; y < band_bottom; y += 8) {
      for (int x = 0; x < client.width(); x += 8) {
        QVERIFY2(form->childAt(x, y) == nullptr, qPrintable(QString("at %1,%2").arg(x).arg(y)));
      }
    }
    QVERIFY(form->childAt(0, 191) != nullptr);
    QVERIFY(form->childAt(0, band_bottom) != nullptr);
  }

  void nothing_has_focus_at_open_and_tab_cycles() {
    auto form = MakeForm1();
    ShowAndActivate(*form);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == nullptr || focus == form.get(),
             qPrintable("focus on " + (focus != nullptr ? focus->objectName() : QString())));

    // Round the table's Tab order and back to its first, then the other way.
    QCOMPARE(Table().tab_order.size(), 10);
    const QStringList forward = Table().tab_order + Table().tab_order.mid(0, 1);
    for (const QString& expected : forward) {
      QWidget* from = QApplication::focusWidget();
      QTest::keyClick(from, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
    QStringList backward;
    for (auto name = forward.crbegin() + 1; name != forward.crend(); ++name) {
      backward << *name;
    }
    for (const QString& expected : backward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
  }

  void click_on_defaults_data() {
    QTest::addColumn<int>("key");  // 0: the mouse
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("mouse") << 0 << Qt::KeyboardModifiers();
    QTest::newRow("Space on the focused button") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return on the focused button") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter on the focused button")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
  }

  // Twice: a click keeps nothing for the next one.
  void click_on_defaults() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto form = MakeForm1();
    ShowAndActivate(*form);
    QCOMPARE(ResultTexts(*form), kNamesBeforeAnyClick);
    for (int click = 0; click < 2; ++click) {
      if (key != 0) {
        form->Button1->setFocus();
        QTest::keyClick(form->Button1, Qt::Key(key), modifiers);
      } else {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
      }
      QCOMPARE(ResultTexts(*form), kResultsOfDefaults);
    }
  }

  // Return pressed in a field is the field's, as Space is: only the focused button clicks.
  void return_in_a_field_does_not_click() {
    auto form = MakeForm1();
    ShowAndActivate(*form);
    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QTest::keyClick(form->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(ResultTexts(*form), kNamesBeforeAnyClick);
  }

  // Shrunk as far as it goes: every row still apart, every control still inside the window.
  void window_cannot_be_shrunk_below_its_rows() {
    auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->minimumSize(), QSize(321, 384));
    form->resize(250, 300);
    QTRY_COMPARE(form->size(), QSize(321, 384));
    const QList<TPanel*> panels = form->findChildren<TPanel*>();
    for (const TPanel* panel : panels) {
      for (const TPanel* other : panels) {
        QVERIFY2(panel == other || !panel->geometry().intersects(other->geometry()),
                 qPrintable(panel->objectName() + " over " + other->objectName()));
      }
      for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect in_window(control->mapTo(form.get(), QPoint(0, 0)), control->size());
        QVERIFY2(form->rect().contains(in_window), qPrintable(control->objectName()));
      }
    }
  }

  // One field changed at a time, as a user changes it, between two clicks: every label that
  // depends on the field takes a new text from the second click, and every other label keeps
  // the defaults' one. So each field is read where it should be, and each label is written
  // from its own value on every click. (The core's tests check the numbers themselves.)
  void click_reads_each_field_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");     // for an edit field
    QTest::addColumn<int>("minute_steps");  // for a time field: arrow keys on its minutes
    QTest::addColumn<QStringList>("results");
    const auto edit = [](const char* field, const char* typed, const QStringList& results) {
      QTest::addRow("%s %s", field, typed) << QString(field) << QString(typed) << 0 << results;
    };
    edit("Edit1", "31", {"10", "37", "32", "14", "11", "15", "-36", "126"});
    edit("Edit2", "110", {"13", "1", "27", "40", "11", "15", "-36", "126"});
    edit("Edit3", "27", {"10", "38", "33", "14", "11", "15", "-36", "126"});
    edit("Edit4", "90", {"13", "2", "25", "34", "11", "15", "-36", "126"});
    edit("Edit5", "50", {"10", "39", "20", "11", "11", "15", "-31", "131"});
    edit("Edit6", "14", {"10", "44", "12", "10", "12", "16", "-37", "127"});
    edit("Edit7", "30", {"9", "44", "16", "10", "10", "16", "-32", "122"});
    // 16:39 to 16:41 by default; the passing distance and bearing do not depend on the time.
    QTest::newRow("TimeEdit1 16:38") << "TimeEdit1" << QString() << -1
                                     << QStringList{"9", "44", "7", "9", "11", "15", "-36", "126"};
    QTest::newRow("TimeEdit2 16:45")
        << "TimeEdit2" << QString() << 4
        << QStringList{"9", "44", "29", "11", "11", "15", "-36", "126"};
  }

  void click_reads_each_field() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, minute_steps);
    QFETCH(QStringList, results);
    auto form = MakeForm1();
    ShowAndActivate(*form);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(ResultTexts(*form), kResultsOfDefaults);

    if (auto* time = form->findChild<TTimeEdit*>(field)) {
      time->setFocus();
      time->setCurrentSection(QDateTimeEdit::MinuteSection);
      for (int i = 0; i < std::abs(minute_steps); ++i) {
        QTest::keyClick(time, minute_steps > 0 ? Qt::Key_Up : Qt::Key_Down);
      }
    } else {
      auto* edit = form->findChild<TEdit*>(field);
      QVERIFY(edit != nullptr);
      Type(edit, typed);
      QCOMPARE(edit->text(), typed);
    }
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(ResultTexts(*form), results);
  }

  void field_that_is_not_a_number_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("results");
    // Markup is shown as typed, never interpreted.
    QTest::newRow("Edit1 with markup")
        << "Edit1"
        << "<b>30</b>"
        << "'<b>30</b>' is not a valid floating point value." << kNamesBeforeAnyClick;
    QTest::newRow("Edit1 empty") << "Edit1"
                                 << ""
                                 << "'' is not a valid floating point value."
                                 << kNamesBeforeAnyClick;
    QTest::newRow("Edit6 with a unit")
        << "Edit6"
        << "13 kn"
        << "'13 kn' is not a valid floating point value." << kNamesBeforeAnyClick;
    QTest::newRow("Edit7 empty") << "Edit7"
                                 << ""
                                 << "'' is not a valid floating point value." << kFirstFourWritten;
    QTest::newRow("Edit7 in words")
        << "Edit7"
        << "двадцать"
        << "'двадцать' is not a valid floating point value." << kFirstFourWritten;
  }

  // The error box as the default handler shows it; the labels read before the bad field are
  // written, the others keep their texts, and the fields are left as they are.
  void field_that_is_not_a_number() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, results);
    auto form = MakeForm1();
    ShowAndActivate(*form);
    auto* edit = form->findChild<TEdit*>(field);
    Type(edit, typed);
    QCOMPARE(edit->text(), typed);

    ErrorBoxCloser closer(CloseBy::Return);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const passplot_test::ErrorBoxSeen& box = closer.seen();
    QVERIFY(box.shown);
    QVERIFY(box.closed);
    QCOMPARE(box.title, QString("Error"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.text_format, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.owner, form.get());
    QVERIFY(box.modal);
    QCOMPARE(ResultTexts(*form), results);
    QCOMPARE(edit->text(), typed);
  }

  void error_box_closes_data() {
    QTest::addColumn<CloseBy>("how");
    QTest::newRow("Return") << CloseBy::Return;
    QTest::newRow("Enter on the keypad") << CloseBy::Enter;
    QTest::newRow("Space") << CloseBy::Space;
    QTest::newRow("Escape") << CloseBy::Escape;
    QTest::newRow("mouse on OK") << CloseBy::MouseOnOk;
  }

  // An empty Edit7 fails after the first four labels; once the box is closed the window goes on
  // and the next click, with Edit7 filled in, writes all eight.
  void error_box_closes() {
    QFETCH(CloseBy, how);
    auto form = MakeForm1();
    ShowAndActivate(*form);
    Type(form->Edit7, "");
    {
      ErrorBoxCloser closer(how);
      QTest::mouseClick(form->Button1, Qt::LeftButton);
      QVERIFY(closer.seen().shown);
      QCOMPARE(closer.seen().text, QString("'' is not a valid floating point value."));
      QVERIFY(closer.seen().closed);
    }
    QCOMPARE(ResultTexts(*form), kFirstFourWritten);
    QVERIFY(form->isVisible());

    Type(form->Edit7, "20");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(ResultTexts(*form), kResultsOfDefaults);
  }

  // The last line of defence: an exception from any event handler is shown in the box and the
  // event loop goes on.
  void exception_from_any_event_is_shown() {
    auto form = MakeForm1();
    ShowAndActivate(*form);
    Thrower thrower;
    ErrorBoxCloser closer(CloseBy::Return);
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_VERIFY(closer.seen().closed);
    QCOMPARE(closer.seen().text, QString("thrown by an event handler."));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(ResultTexts(*form), kResultsOfDefaults);
  }

  void message_with_full_stop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "'' is not a valid floating point value"
                            << "'' is not a valid floating point value.";
    QTest::newRow("full stop already") << "Done."
                                       << "Done.";
    QTest::newRow("quote, below '.'") << "'x'"
                                      << "'x'";
    QTest::newRow("hyphen, just below '.'") << "a-"
                                            << "a-";
    QTest::newRow("slash, just above '.'") << "a/"
                                           << "a/.";
    QTest::newRow("question mark, above '.'") << "Why?"
                                              << "Why?.";
    QTest::newRow("exclamation mark, below '.'") << "Stop!"
                                                 << "Stop!";
    QTest::newRow("Cyrillic") << "Ошибка"
                              << "Ошибка.";
    QTest::newRow("empty") << ""
                           << "";
  }

  void message_with_full_stop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(MessageWithFullStop(message), shown);
  }

  // A long message is shortened to its start and end; the box then has it whole in its details.
  void long_message_is_shortened_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const QString x50(50, u'x');
    const QString y50(50, u'y');
    QTest::newRow("140 characters, whole") << QString(140, u'x') << QString(140, u'x');
    QTest::newRow("141 characters, 50 each side")
        << x50 + QString(41, u'-') + y50 << x50 + QStringLiteral(" … ") + y50;
    QTest::newRow("4 line breaks, whole") << "a\nb\nc\nd\ne"
                                          << "a\nb\nc\nd\ne";
    QTest::newRow("5 line breaks, cut at the first and the last") << "a\nb\rc\nd\ne\nf"
                                                                  << "a … f";
    // A cut that would split a surrogate pair (U+1F6A2) moves before it.
    QTest::newRow("surrogate pair at the cut")
        << QString(49, u'x') + QStringLiteral("\U0001F6A2") + QString(100, u'-') + y50
        << QString(49, u'x') + QStringLiteral(" … ") + y50;
  }

  void long_message_is_shortened() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ShownMessage(message), shown);
  }

  void error_box_has_a_long_message_whole_in_its_details() {
    auto form = MakeForm1();
    ShowAndActivate(*form);
    const QString typed = QString(1000, u'7') + u'x';
    form->Edit7->setText(typed);
    ErrorBoxCloser closer(CloseBy::Program);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(closer.seen().closed);
    const QString message =
        u'\'' + typed + QStringLiteral("' is not a valid floating point value.");
    QCOMPARE(closer.seen().details, message);
    QCOMPARE(closer.seen().text, message.left(50) + QStringLiteral(" … ") + message.right(50));
  }

  // A tap on a field puts the focus there, a double tap selects the word, and a long tap opens
  // the context menu, as a right click does.
  void touch_gestures_on_a_field() {
    auto form = MakeForm1();
    ShowAndActivate(*form);
    // The test owns the simulated device.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* touchscreen = device.get();
    const QPoint on_edit1 = form->Edit1->mapTo(form.get(), QPoint(10, 10));
    const QPoint on_edit2 = form->Edit2->mapTo(form.get(), QPoint(10, 10));

    QTest::touchEvent(form.get(), touchscreen).press(0, on_edit2);
    QTest::touchEvent(form.get(), touchscreen).release(0, on_edit2);
    QTRY_COMPARE(QApplication::focusWidget(), form->Edit2);
    QVERIFY(!form->Edit2->hasSelectedText());
    // A second tap at once makes it a double tap, which selects the word.
    QTest::touchEvent(form.get(), touchscreen).press(0, on_edit2);
    QTest::touchEvent(form.get(), touchscreen).release(0, on_edit2);
    QTRY_COMPARE(form->Edit2->selectedText(), QString("100"));

    const int default_timeout = QTapAndHoldGesture::timeout();
    QTapAndHoldGesture::setTimeout(100);
    const auto restore = qScopeGuard([=] { QTapAndHoldGesture::setTimeout(default_timeout); });
    // The field's menu deletes itself once closed: note what it shows while it is open.
    qsizetype menu_actions = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu != nullptr && menu->isVisible()) {
          menu_actions = menu->actions().size();
          menu->close();
        }
      }
    });
    poll.start(10);
    QTest::touchEvent(form.get(), touchscreen).press(0, on_edit1);
    QTRY_VERIFY(menu_actions >= 0);
    QTest::touchEvent(form.get(), touchscreen).release(0, on_edit1);
    QVERIFY(menu_actions > 0);
  }

  // Qt's default limit is 32767 characters; the field has none short of the int range.
  void edit_takes_text_past_qt_default_limit() {
    auto form = MakeForm1();
    ShowAndActivate(*form);
    const QString long_text(40000, u'7');
    form->Edit1->setText(long_text);
    QCOMPARE(form->Edit1->text().size(), 40000);
    form->Edit2->setText(QString(32767, u'1'));
    form->Edit2->setFocus();
    QTest::keyClick(form->Edit2, Qt::Key_End);
    QTest::keyClick(form->Edit2, Qt::Key_2);
    QCOMPARE(form->Edit2->text().size(), 32768);
    QVERIFY(form->Edit2->text().endsWith(u"12"));
  }
};

PASSPLOT_TEST_MAIN(WindowTest)
#include "window_test.moc"
