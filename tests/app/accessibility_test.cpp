// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: every control reached through the accessibility
// tree from the window, with the role, name and value it is announced by.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QStringList>
#include <QTest>

#include "window_support.h"

namespace {

// The accessible interfaces below root, by the object name of their widget.
void Walk(QAccessibleInterface* node, QHash<QString, QAccessibleInterface*>& found) {
  if (node->object() != nullptr && !node->object()->objectName().isEmpty()) {
    found.insert(node->object()->objectName(), node);
  }
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) {
      Walk(child, found);
    }
  }
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void every_control_is_named_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("announced");  // a result: its caption, then its number
    QTest::addColumn<QString>("value");      // after a click on the defaults
    const auto row = [](const char* name, QAccessible::Role role, const QString& announced,
                        const QString& value) {
      QTest::newRow(name) << QString::fromLatin1(name) << static_cast<int>(role) << announced
                          << value;
    };
    const QAccessible::Role edit = QAccessible::EditableText;
    const QAccessible::Role time = QAccessible::SpinBox;
    const QAccessible::Role text = QAccessible::StaticText;
    row("Form1", QAccessible::Window, "Расхождение с целью в море", "");
    row("Edit1", edit, "Пеленг1", "30");
    row("Edit2", edit, "Дистанция1", "100");
    row("Edit3", edit, "Пеленг2", "28");
    row("Edit4", edit, "Дистанция2", "98");
    row("Edit5", edit, "Курс мой", "45");
    row("Edit6", edit, "Скорость", "13");
    row("Edit7", edit, "Дистанция расхождения", "20");
    row("TimeEdit1", time, "Время1", "16:39");
    row("TimeEdit2", time, "Время2", "16:41");
    row("Button1", QAccessible::Button, "Расчёт", "");
    row("Label8", text, "Курс цели 16", "16");
    row("Label10", text, "Скорость цели 10", "10");
    row("Label12", text, "Дистанция расхождения 9", "9");
    row("Label14", text, "По пеленгу 44", "44");
    row("Label17", text, "Изменить курс, первый вариант -36", "-36");
    row("Label18", text, "Изменить курс, второй вариант 126", "126");
    row("Label20", text, "Изменить скорость, первый вариант 11", "11");
    row("Label21", text, "Изменить скорость, второй вариант 15", "15");
    // Captions are read as their text.
    row("Label1", text, "Пеленг1", "");
    row("Label7", text, "Курс цели", "");
    row("Label19", text, "Изменить скорость", "");
  }
  void every_control_is_named() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, announced);
    QFETCH(QString, value);
    const auto form =
        passplot_test::MakeForm1(passplot_test::ScriptedClock{{QTime(16, 39), QTime(16, 39)}});
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    QHash<QString, QAccessibleInterface*> found;
    Walk(QAccessible::queryAccessibleInterface(form.get()), found);
    QAccessibleInterface* control = found.value(name);
    QVERIFY2(control != nullptr, "not reached from the window");
    QCOMPARE(static_cast<int>(control->role()), role);
    QCOMPARE(control->text(QAccessible::Name), announced);
    if (!value.isEmpty()) {
      QCOMPARE(control->text(QAccessible::Value), value);
    }
  }

  // Everything the Tab key reaches has a name of its own, not only the rows above.
  void every_focusable_control_has_a_name() {
    const auto form = passplot_test::MakeForm1();
    QHash<QString, QAccessibleInterface*> found;
    Walk(QAccessible::queryAccessibleInterface(form.get()), found);
    int focusable = 0;
    for (QAccessibleInterface* control : std::as_const(found)) {
      if (control->object() != form.get() && control->state().focusable) {
        ++focusable;
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->object()->objectName()));
      }
    }
    QCOMPARE(focusable, 10);
  }

  // The window reads as its rows, top to bottom, each a plain grouping read from the left;
  // nothing inside it is a window or a frame of its own.
  void rows_are_groupings_in_reading_order() {
    const auto form = passplot_test::MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QStringList rows;
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* row = window->child(i);
      QCOMPARE(window->indexOfChild(row), i);
      QCOMPARE(static_cast<int>(row->role()), static_cast<int>(QAccessible::Grouping));
      QStringList controls;
      int left = -1;
      for (int j = 0; j < row->childCount(); ++j) {
        QAccessibleInterface* control = row->child(j);
        QCOMPARE(row->indexOfChild(control), j);
        QVERIFY2(control->rect().left() > left, qPrintable(control->object()->objectName()));
        left = control->rect().left();
        controls << control->object()->objectName();
      }
      rows << row->object()->objectName() + u':' + controls.join(u',');
    }
    QCOMPARE(rows, QStringList({
                       "Panel1:TimeEdit1,Label1,Edit1,Label2,Edit2",
                       "Panel2:TimeEdit2,Label3,Edit3,Label4,Edit4",
                       "Panel3:Label5,Edit5,Label6,Edit6",
                       "Panel7:Label15,Edit7",
                       "Panel4:Button1",
                       "Panel8:Label16,Label17,Label18,Label19,Label20,Label21",
                       "Panel6:Label11,Label12,Label13,Label14",
                       "Panel5:Label7,Label8,Label9,Label10",
                   }));
  }

  // Each field is labelled by its caption, and the caption is the label for the field.
  void captions_label_their_fields_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    QTest::newRow("Label1") << "Label1"
                            << "Edit1";
    QTest::newRow("Label2") << "Label2"
                            << "Edit2";
    QTest::newRow("Label3") << "Label3"
                            << "Edit3";
    QTest::newRow("Label4") << "Label4"
                            << "Edit4";
    QTest::newRow("Label5") << "Label5"
                            << "Edit5";
    QTest::newRow("Label6") << "Label6"
                            << "Edit6";
    QTest::newRow("Label15") << "Label15"
                             << "Edit7";
  }
  void captions_label_their_fields() {
    QFETCH(QString, caption);
    QFETCH(QString, field);
    const auto form = passplot_test::MakeForm1();
    QHash<QString, QAccessibleInterface*> found;
    Walk(QAccessible::queryAccessibleInterface(form.get()), found);
    const auto labels = found.value(field)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object()->objectName(), caption);
    const auto labelled = found.value(caption)->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object()->objectName(), field);
  }

  void every_caption_is_read_by_its_text_alone_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");  // the field it labels; "" for a result's caption
    const std::pair<const char*, const char*> rows[] = {
        {"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label3", "Edit3"},  {"Label4", "Edit4"},
        {"Label5", "Edit5"}, {"Label6", "Edit6"}, {"Label15", "Edit7"}, {"Label7", ""},
        {"Label9", ""},      {"Label11", ""},     {"Label13", ""},      {"Label16", ""},
        {"Label19", ""},
    };
    for (const auto& [caption, field] : rows) {
      QTest::newRow(caption) << QString::fromLatin1(caption) << QString::fromLatin1(field);
    }
  }
  // A caption is heard as its text: no value of its own (a screen reader would read it twice),
  // and it relates to nothing but its field, as the label of it: every relation, of every
  // kind, is listed and compared, the field's side too.
  void every_caption_is_read_by_its_text_alone() {
    QFETCH(QString, caption);
    QFETCH(QString, field);
    const auto form = passplot_test::MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QHash<QString, QAccessibleInterface*> found;
    Walk(QAccessible::queryAccessibleInterface(form.get()), found);
    QAccessibleInterface* label = found.value(caption);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(QAccessible::Value), QString());
    QVERIFY(label->valueInterface() == nullptr);
    const auto listed = [](QAccessibleInterface* node) {
      QStringList relations;
      for (const auto& [other, kind] : node->relations(QAccessible::AllRelations)) {
        relations << QStringLiteral("%1 0x%2").arg(other->object()->objectName()).arg(kind, 0, 16);
      }
      return relations;
    };
    const QStringList expected = field.isEmpty()
                                     ? QStringList()
                                     : QStringList{QStringLiteral("%1 0x%2").arg(field).arg(
                                           static_cast<int>(QAccessible::Labelled), 0, 16)};
    QCOMPARE(listed(label), expected);
    if (!field.isEmpty()) {
      QCOMPARE(listed(found.value(field)), QStringList{QStringLiteral("%1 0x%2").arg(caption).arg(
                                               static_cast<int>(QAccessible::Label), 0, 16)});
    }
  }

  // A time field's value is its minute of the day, in the range of a day; written, it sets the
  // time shown.
  void time_fields_have_a_value_in_a_day() {
    const auto form =
        passplot_test::MakeForm1(passplot_test::ScriptedClock{{QTime(16, 39), QTime(16, 39)}});
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(form->TimeEdit2)->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 16 * 60 + 41);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 1439);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    value->setCurrentValue(9 * 60 + 5);
    QCOMPARE(form->TimeEdit2->time(), QTime(9, 5));
  }
};

PASSPLOT_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
