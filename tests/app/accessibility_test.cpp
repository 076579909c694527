// What a screen reader finds in the window: every control reached through the accessibility
// tree from the window, with the role, name and value it is announced by.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QStringList>
#include <QTest>

#include "test_support.h"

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
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("value");  // after a click on the defaults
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
    row("Label8", text, "Курс цели", "16");
    row("Label10", text, "Скорость цели", "10");
    row("Label12", text, "Дистанция расхождения", "9");
    row("Label14", text, "По пеленгу", "44");
    row("Label17", text, "Изменить курс, первый вариант", "-36");
    row("Label18", text, "Изменить курс, второй вариант", "126");
    row("Label20", text, "Изменить скорость, первый вариант", "11");
    row("Label21", text, "Изменить скорость, второй вариант", "15");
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
};

PASSPLOT_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
