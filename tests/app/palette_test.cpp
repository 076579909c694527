// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day, dusk and night palettes of the window, read back from its pictures: the brightest
// pixel of the window and of the error box in each state against its palette's limit, each
// text against its own background, the day look untouched, nothing of the layout or the texts
// changed, the context menu that chooses them driven by real mouse and key events and heard by
// a screen reader, and the time a switch takes.

// The mouse through the window, as a platform delivers it: a right button press then makes
// the context menu event.
#define QTEST_QPA_MOUSE_HANDLING

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include "address_sanitizer.h"
#include "platform/TCommandLine.h"
#include "platform/TPalette.h"
#include "window_support.h"

using passplot_test::MakeForm1;

Q_DECLARE_METATYPE(TPalette)

namespace {

// Relative luminance, white 1: sRGB made linear, L = 0.2126 R + 0.7152 G + 0.0722 B.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(QRgb pixel) {
  return 0.2126 * Linear(qRed(pixel)) + 0.7152 * Linear(qGreen(pixel)) +
         0.0722 * Linear(qBlue(pixel));
}

// The brightest a pixel may be in each palette: dusk 30% of day's white, night 5%.
double Limit(TPalette palette) {
  return palette == TPalette::Night ? 0.05 : palette == TPalette::Dusk ? 0.30 : 1.0;
}

// The contrast of two luminances by the web's formula, (L1 + f) / (L2 + f), with f the light
// the screen reflects: 0.05 of white in a lit room (dusk); at night, when the bridge is as dark
// as the screen, the same share of the night screen's own brightest, 0.05 x 0.05.
double Contrast(double a, double b, TPalette palette) {
  const double flare = palette == TPalette::Night ? 0.05 * 0.05 : 0.05;
  return (std::max(a, b) + flare) / (std::min(a, b) + flare);
}

QString Hex(QRgb pixel) {
  return QStringLiteral("#%1").arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'));
}

struct Brightest {
  double luminance = -1;
  QPoint at;
  QRgb pixel = 0;
  QString Describe() const {
    return QStringLiteral("%1 at %2,%3 (%4)")
        .arg(luminance, 0, 'f', 4)
        .arg(at.x())
        .arg(at.y())
        .arg(Hex(pixel));
  }
};

Brightest BrightestPixel(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  Brightest best;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double value = Luminance(image.pixel(x, y));
      if (value > best.luminance) {
        best = {value, QPoint(x, y), image.pixel(x, y)};
      }
    }
  }
  return best;
}

QImage Picture(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A text as the picture shows it: its background, the colour most of its box has, and its
// ink, the pixel whose luminance is farthest from the background's.
struct TextSeen {
  QRgb background = 0;
  QRgb ink = 0;
};
TextSeen ReadText(const QImage& picture, const QRect& box) {
  std::map<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      ++counts[picture.pixel(x, y)];
    }
  }
  TextSeen seen;
  seen.background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  const double background = Luminance(seen.background);
  double farthest = -1;
  for (const auto& [pixel, count] : counts) {
    const double distance = std::abs(Luminance(pixel) - background);
    if (distance > farthest) {
      farthest = distance;
      seen.ink = pixel;
    }
  }
  return seen;
}

// A frame at 60 Hz, what a switch must take less than. AddressSanitizer's checks make every
// memory access several times slower, and qemu-user emulates every instruction, so there its
// time is printed but not judged.
constexpr double kFrameMs = 16.0;
#ifdef PASSPLOT_TEST_EMULATED
constexpr bool kEmulated = true;
#else
constexpr bool kEmulated = false;
#endif
constexpr bool kTimeIsMeaningful = !plot_test::address_sanitizer && !kEmulated;

// The processor time this thread has used, in seconds: what a piece of work costs, whatever else
// the machine runs meanwhile.
double ThreadSeconds() {
#ifdef _WIN32
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;
#else
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
}

// A context menu item, as the widget and as a screen reader have it.
struct MenuItem {
  QString text;
  bool checkable = false;
  bool checked = false;
  QString heard;  // the accessible name
  int role = 0;
  bool heard_checkable = false;
  bool heard_checked = false;
};

enum class ChooseBy { Mouse, ArrowKeysAndReturn, Mnemonic, Escape, AccessiblePress };

// Waits, from the event loop the menu runs, for a context menu to open, notes its items and
// chooses the one with objectName target with real events, or closes it with Escape. A menu
// left open is closed by force so that a failing test does not hang.
class MenuChooser {
 public:
  MenuChooser(ChooseBy how, QString target) : how_(how), target_(std::move(target)) { PollSoon(0); }
  ~MenuChooser() { *alive_ = false; }
  MenuChooser(const MenuChooser&) = delete;
  MenuChooser& operator=(const MenuChooser&) = delete;

  bool opened = false;
  bool closed = false;
  QString menu_name;  // the menu's accessible name
  QPoint at;          // the menu's top left on the screen
  std::vector<MenuItem> items;
  // Each item checked right after the choice, as the action and as a screen reader have it:
  // the menu's actions live until the menu has closed.
  std::vector<bool> checked_after;
  std::vector<bool> heard_checked_after;

 private:
  void PollSoon(int ms) {
    QTimer::singleShot(ms, [this, alive = alive_] {
      if (*alive) {
        Poll();
      }
    });
  }

  void Poll() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) {
      if (++polls_ < 2000) {
        PollSoon(1);
      }
      return;
    }
    opened = true;
    at = menu->pos();
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(menu);
    menu_name = heard->text(QAccessible::Name);
    QAction* target = nullptr;
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
      MenuItem item;
      item.text = actions[i]->text();
      item.checkable = actions[i]->isCheckable();
      item.checked = actions[i]->isChecked();
      if (QAccessibleInterface* child = heard->child(i)) {
        item.heard = child->text(QAccessible::Name);
        item.role = child->role();
        item.heard_checkable = child->state().checkable;
        item.heard_checked = child->state().checked;
      }
      items.push_back(item);
      if (actions[i]->objectName() == target_) {
        target = actions[i];
      }
    }
    QPointer<QMenu> guard(menu);
    if (how_ == ChooseBy::Escape || target == nullptr) {
      QTest::keyClick(menu, Qt::Key_Escape);
    } else if (how_ == ChooseBy::AccessiblePress) {
      // What a screen reader does to activate an item: its press action.
      QAccessibleInterface* item = heard->child(static_cast<int>(actions.indexOf(target)));
      item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (how_ == ChooseBy::Mouse) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(target).center());
    } else if (how_ == ChooseBy::ArrowKeysAndReturn) {
      for (int i = 0; i < 4 && guard && menu->activeAction() != target; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
      }
      QTest::keyClick(menu, Qt::Key_Return);
    } else {
      // The underlined letter, as a Russian keyboard types it.
      const QString caption = target->text();
      const QChar letter = caption.at(caption.indexOf(u'&') + 1).toLower();
      QKeyEvent press(QEvent::KeyPress, letter.toUpper().unicode(), Qt::NoModifier, letter);
      QApplication::sendEvent(menu, &press);
      QKeyEvent release(QEvent::KeyRelease, letter.toUpper().unicode(), Qt::NoModifier, letter);
      if (guard) {
        QApplication::sendEvent(menu, &release);
      }
    }
    for (int i = 0; i < actions.size(); ++i) {
      checked_after.push_back(actions[i]->isChecked());
      QAccessibleInterface* child = guard ? heard->child(i) : nullptr;
      heard_checked_after.push_back(child != nullptr && child->state().checked);
    }
    closed = guard.isNull() || !guard->isVisible();
    if (!closed) {
      guard->close();
    }
  }

  ChooseBy how_;
  QString target_;
  int polls_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The error box's picture at the moment it is first shown, and its palette then.
class FirstShowOfBox final : public QObject {
 public:
  FirstShowOfBox() { QApplication::instance()->installEventFilter(this); }
  ~FirstShowOfBox() override { QApplication::instance()->removeEventFilter(this); }

  bool shown = false;
  QImage picture;
  QPalette colors;
  QString style;
  QMessageBox::Icon icon = QMessageBox::NoIcon;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show && !shown) {
      shown = true;
      picture = Picture(box);
      colors = box->palette();
      const auto* proxy = qobject_cast<const QProxyStyle*>(box->style());
      style = proxy != nullptr ? proxy->baseStyle()->name() : box->style()->name();
      icon = box->icon();
    }
    return false;
  }
};

// Every widget of the window by name: where it is in the window, and its text.
struct Seen {
  QRect where;
  QString text;
  bool operator==(const Seen&) const = default;
};
std::map<QString, Seen> Inventory(TForm1& form) {
  std::map<QString, Seen> seen;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      text = edit->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = button->text();
    }
    const QString name =
        widget->objectName().isEmpty()
            ? widget->parentWidget()->objectName() + "/" + widget->metaObject()->className()
            : widget->objectName();
    seen[name] = {QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size()), text};
  }
  return seen;
}

// The window opened in palette, shown and active; null when it did not become active.
std::unique_ptr<TForm1> OpenIn(TPalette palette) {
  SetPalette(palette);
  auto form = MakeForm1();
  form->show();
  return QTest::qWaitForWindowActive(form.get()) ? std::move(form) : nullptr;
}

// The control named focused by Tab in form ("nothing focused": none given the focus), and
// the widget that then has the focus; null when none has.
QWidget* FocusOn(TForm1& form, const QString& control) {
  if (control != QStringLiteral("nothing focused")) {
    form.findChild<QWidget*>(control)->setFocus(Qt::TabFocusReason);
  }
  return QApplication::focusWidget();
}

// The states the window is seen in: as opened, after a click, with a field's text selected
// (the focus came by Tab), with the button focused, with a time field focused.
enum class State { Opened, Clicked, FieldSelected, ButtonFocused, TimeFocused };

void Bring(TForm1& form, State state) {
  if (state != State::Opened) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
  }
  form.setFocus();
  // Tab from nothing focused: Edit3 first, the button ninth, TimeEdit2 third.
  const int tabs = state == State::FieldSelected   ? 1
                   : state == State::ButtonFocused ? 9
                   : state == State::TimeFocused   ? 3
                                                   : 0;
  for (int i = 0; i < tabs; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

// The columns of the text cursor in edit, put before the character at position by the keys
// (Home, then Right): those inside the field's frame that change when the field gives the focus
// back to the window. The cursor does not blink while this is read.
std::set<int> CursorColumns(TForm1& form, QLineEdit* edit, int position) {
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_Home);
  for (int i = 0; i < position; ++i) {
    QTest::keyClick(edit, Qt::Key_Right);
  }
  const QImage focused = Picture(edit);
  form.setFocus();
  const QImage unfocused = Picture(edit);
  QGuiApplication::styleHints()->setCursorFlashTime(flash);
  const QRect inside = edit->rect().adjusted(3, 3, -3, -3);
  std::set<int> columns;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
        columns.insert(x);
      }
    }
  }
  return columns;
}

}  // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(ChooseBy)

class PaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetPalette(TPalette::Day); }
  void cleanupTestCase() { SetPalette(TPalette::Day); }

  void names_on_the_command_line() {
    QCOMPARE(PaletteFromName("day"), TPalette::Day);
    QCOMPARE(PaletteFromName("dusk"), TPalette::Dusk);
    QCOMPARE(PaletteFromName("night"), TPalette::Night);
    QCOMPARE(PaletteFromName("Night"), std::nullopt);
    QCOMPARE(PaletteFromName(""), std::nullopt);
    QCOMPARE(PaletteFromName("noon"), std::nullopt);
    const auto chosen = [](const QStringList& arguments) {
      const TCommandLineAnswer answer = AnswerCommandLine(arguments);
      return answer.exit_code ? std::nullopt : std::optional(answer.palette);
    };
    QCOMPARE(chosen({"passplot"}), TPalette::Day);
    QCOMPARE(chosen({"passplot", "--palette=night"}), TPalette::Night);
    QCOMPARE(chosen({"passplot", "--palette", "dusk"}), TPalette::Dusk);
    QCOMPARE(chosen({"passplot", "--palette=day"}), TPalette::Day);
  }

  // Day is the look the window has without a palette chosen: the desktop's style and colours,
  // the same pixels, also after night and back.
  void day_is_the_desktop_look() {
    const QString style = QApplication::style()->name();
    const auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage before = Picture(form.get());
    SetPalette(TPalette::Night);
    QVERIFY(QApplication::style() != nullptr && QApplication::style()->name() != style);
    QVERIFY(Picture(form.get()) != before);
    SetPalette(TPalette::Day);
    QCOMPARE(CurrentPalette(), TPalette::Day);
    QCOMPARE(QApplication::style()->name(), style);
    QCOMPARE(Picture(form.get()), before);
    const auto fresh = MakeForm1();
    fresh->show();
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    QCOMPARE(Picture(fresh.get()), before);
  }

  void brightest_pixel_within_the_limit_data() {
    QTest::addColumn<TPalette>("palette");
    QTest::addColumn<State>("state");
    for (const TPalette palette : {TPalette::Dusk, TPalette::Night}) {
      for (const auto& [state, name] : {std::pair{State::Opened, "opened"},
                                        {State::Clicked, "clicked"},
                                        {State::FieldSelected, "field selected"},
                                        {State::ButtonFocused, "button focused"},
                                        {State::TimeFocused, "time field focused"}}) {
        QTest::addRow("%s, %s", qPrintable(PaletteName(palette)), name) << palette << state;
      }
    }
  }
  // Fields, button, focus frames and selections included.
  void brightest_pixel_within_the_limit() {
    QFETCH(TPalette, palette);
    QFETCH(State, state);
    const auto form = OpenIn(palette);
    QVERIFY(form != nullptr);
    Bring(*form, state);
    const Brightest brightest = BrightestPixel(Picture(form.get()));
    qInfo("%s: brightest %s, limit %.2f", QTest::currentDataTag(), qPrintable(brightest.Describe()),
          Limit(palette));
    QVERIFY2(brightest.luminance <= Limit(palette), qPrintable(brightest.Describe()));
  }

  void error_box_is_first_shown_in_the_palette_data() {
    QTest::addColumn<TPalette>("palette");
    QTest::addColumn<QString>("text");
    for (const TPalette palette : {TPalette::Dusk, TPalette::Night}) {
      QTest::addRow("%s, short", qPrintable(PaletteName(palette))) << palette << "x";
      // Shortened, with the whole message in the details and their button.
      QTest::addRow("%s, long", qPrintable(PaletteName(palette))) << palette << QString(300, u'x');
    }
  }
  void error_box_is_first_shown_in_the_palette() {
    QFETCH(TPalette, palette);
    QFETCH(QString, text);
    const auto form = OpenIn(palette);
    QVERIFY(form != nullptr);
    form->Edit1->setText(text);
    const FirstShowOfBox box;
    const passplot_test::ErrorBoxSeen seen =
        passplot_test::ClickAndCloseBox(*form, passplot_test::CloseBy::Return);
    QVERIFY(seen.shown && box.shown);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.style, QStringLiteral("fusion"));
    QCOMPARE(box.colors.color(QPalette::Window), PaletteColors(palette).color(QPalette::Window));
    QCOMPARE(box.colors.color(QPalette::WindowText),
             PaletteColors(palette).color(QPalette::WindowText));
    const Brightest brightest = BrightestPixel(box.picture);
    qInfo("%s: error box brightest %s, limit %.2f", QTest::currentDataTag(),
          qPrintable(brightest.Describe()), Limit(palette));
    QVERIFY2(brightest.luminance <= Limit(palette), qPrintable(brightest.Describe()));
  }

  void every_text_reads_on_its_background_data() {
    QTest::addColumn<TPalette>("palette");
    QTest::addColumn<State>("state");
    for (const TPalette palette : {TPalette::Dusk, TPalette::Night}) {
      QTest::addRow("%s, clicked", qPrintable(PaletteName(palette))) << palette << State::Clicked;
      QTest::addRow("%s, field selected", qPrintable(PaletteName(palette)))
          << palette << State::FieldSelected;
    }
  }
  // Each caption, result, field and the button, read back from the window's picture: the
  // contrast of its ink with its own background at least 4.5:1 (the web's rule for text).
  void every_text_reads_on_its_background() {
    QFETCH(TPalette, palette);
    QFETCH(State, state);
    const auto form = OpenIn(palette);
    QVERIFY(form != nullptr);
    Bring(*form, state);
    const QImage picture = Picture(form.get());
    QStringList names;
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
      const bool text = qobject_cast<const TLabel*>(widget) != nullptr ||
                        qobject_cast<const TEdit*>(widget) != nullptr ||
                        widget->objectName().startsWith("TimeEdit") || widget == form->Button1;
      if (text) {
        names << widget->objectName();
      }
    }
    QCOMPARE(names.size(), 21 + 7 + 2 + 1);
    double lowest = 1e9;
    QString lowest_name;
    for (const QString& name : names) {
      const auto* widget = form->findChild<QWidget*>(name);
      // Inside a field's frame, or the part of the button its caption is in.
      QRect box(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
      if (widget == form->Button1) {
        box = QRect(box.center() - QPoint(30, 8), QSize(60, 16));
      } else if (qobject_cast<const QLabel*>(widget) == nullptr) {
        box = box.adjusted(3, 3, -3, -3);
      }
      if (auto* time = qobject_cast<const QAbstractSpinBox*>(widget);
          time != nullptr && time->buttonSymbols() != QAbstractSpinBox::NoButtons) {
        box.setRight(box.left() +
                     passplot_test::SpinBoxPart(*time, QStyle::SC_SpinBoxEditField).right() - 3);
      }
      const TextSeen seen = ReadText(picture, box);
      const double ratio = Contrast(Luminance(seen.ink), Luminance(seen.background), palette);
      QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                            .arg(name, Hex(seen.ink), Hex(seen.background))
                                            .arg(ratio, 0, 'f', 2)));
      if (ratio < lowest) {
        lowest = ratio;
        lowest_name = name + ": " + Hex(seen.ink) + " on " + Hex(seen.background);
      }
    }
    qInfo("%s: lowest contrast %.2f:1 (%s)", QTest::currentDataTag(), lowest,
          qPrintable(lowest_name));
  }

  // The same controls at the same places with the same texts, and the same results, in every
  // palette: no control of its own, nothing moved.
  void layout_and_texts_are_the_palettes_own_none() {
    const auto day = MakeForm1();
    day->show();
    QVERIFY(QTest::qWaitForWindowExposed(day.get()));
    QTest::mouseClick(day->Button1, Qt::LeftButton);
    const std::map<QString, Seen> expected = Inventory(*day);
    for (const TPalette palette : {TPalette::Dusk, TPalette::Night}) {
      SetPalette(palette);
      QCOMPARE(Inventory(*day), expected);  // switched while open
      const auto form = MakeForm1();
      form->show();
      QVERIFY(QTest::qWaitForWindowExposed(form.get()));
      QTest::mouseClick(form->Button1, Qt::LeftButton);
      QCOMPARE(Inventory(*form), expected);  // opened in it
      QCOMPARE(form->TimeEdit1->buttonSymbols(), day->TimeEdit1->buttonSymbols());
    }
  }

  void context_menu_chooses_the_palette_data() {
    QTest::addColumn<QString>("opened_by");
    QTest::addColumn<ChooseBy>("choose_by");
    QTest::addColumn<TPalette>("from");
    QTest::addColumn<TPalette>("to");
    const auto row = [](const char* opened_by, ChooseBy how, TPalette from, TPalette to) {
      QTest::addRow("%s, %s to %s by %s", opened_by, qPrintable(PaletteName(from)),
                    qPrintable(PaletteName(to)),
                    how == ChooseBy::Mouse                ? "mouse"
                    : how == ChooseBy::ArrowKeysAndReturn ? "arrows"
                    : how == ChooseBy::Mnemonic           ? "letter"
                                                          : "escape")
          << QString::fromLatin1(opened_by) << how << from << to;
    };
    row("right click on a caption", ChooseBy::Mouse, TPalette::Day, TPalette::Night);
    row("right click on the button", ChooseBy::ArrowKeysAndReturn, TPalette::Day, TPalette::Dusk);
    row("right click between the rows", ChooseBy::Mnemonic, TPalette::Night, TPalette::Day);
    row("right click on a result", ChooseBy::Escape, TPalette::Dusk, TPalette::Dusk);
    row("Shift+F10, nothing focused", ChooseBy::Mouse, TPalette::Day, TPalette::Dusk);
    row("Shift+F10 on the button", ChooseBy::Mnemonic, TPalette::Dusk, TPalette::Night);
    row("menu key, nothing focused", ChooseBy::ArrowKeysAndReturn, TPalette::Night, TPalette::Dusk);
    row("menu key on the button", ChooseBy::Mouse, TPalette::Dusk, TPalette::Day);
  }
  void context_menu_chooses_the_palette() {
    QFETCH(QString, opened_by);
    QFETCH(ChooseBy, choose_by);
    QFETCH(TPalette, from);
    QFETCH(TPalette, to);
    const auto form = OpenIn(from);
    QVERIFY(form != nullptr);
    if (opened_by.endsWith("on the button")) {
      form->Button1->setFocus(Qt::TabFocusReason);
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);

    MenuChooser chooser(choose_by, PaletteName(to));
    if (opened_by == "right click on a caption") {
      QTest::mouseClick(form->Label1, Qt::RightButton);
    } else if (opened_by == "right click on the button") {
      QTest::mouseClick(form->Button1, Qt::RightButton);
    } else if (opened_by == "right click between the rows") {
      QTest::mouseClick(form.get(), Qt::RightButton, {}, QPoint(170, 240));
    } else if (opened_by == "right click on a result") {
      QTest::mouseClick(form->Label8, Qt::RightButton);
    } else if (opened_by.startsWith("Shift+F10")) {
      QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      // What the platform sends the focused control for the menu key (X11's and Windows'
      // plugins do; the offscreen one has no keyboard of its own).
      const QPoint at = focus->rect().center();
      QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
      QApplication::sendEvent(focus, &menu_key);
    }
    QVERIFY2(chooser.opened, "no context menu opened");
    QVERIFY(chooser.closed);
    QCOMPARE(chooser.menu_name, QStringLiteral("Палитра"));
    QCOMPARE(chooser.items.size(), 3u);
    const QStringList heard = {"День", "Сумерки", "Ночь"};
    for (int i = 0; i < 3; ++i) {
      const MenuItem& item = chooser.items[static_cast<std::size_t>(i)];
      const bool current = AllPalettes[static_cast<std::size_t>(i)] == from;
      QCOMPARE(item.heard, heard[i]);
      QCOMPARE(item.role, static_cast<int>(QAccessible::MenuItem));
      QVERIFY(item.checkable && item.heard_checkable);
      QCOMPARE(item.checked, current);
      QCOMPARE(item.heard_checked, current);
    }
    QCOMPARE(CurrentPalette(), to);
    const Brightest brightest = BrightestPixel(Picture(form.get()));
    QVERIFY2(brightest.luminance <= Limit(to), qPrintable(brightest.Describe()));
  }

  void menu_items_are_exclusive_data() {
    QTest::addColumn<ChooseBy>("choose_by");
    QTest::addColumn<TPalette>("from");
    QTest::addColumn<TPalette>("to");
    for (const auto& [how, name] : {std::pair{ChooseBy::Mouse, "mouse"},
                                    {ChooseBy::ArrowKeysAndReturn, "arrows"},
                                    {ChooseBy::AccessiblePress, "screen reader's press"}}) {
      for (const auto& [from, to] : {std::pair{TPalette::Dusk, TPalette::Dusk},
                                     {TPalette::Day, TPalette::Night},
                                     {TPalette::Night, TPalette::Day}}) {
        QTest::addRow("%s to %s by %s", qPrintable(PaletteName(from)), qPrintable(PaletteName(to)),
                      name)
            << how << from << to;
      }
    }
  }
  // The three palettes are one choice, as radio items are: choosing one, the one in force
  // included, leaves it checked and the others not, as the actions and as a screen reader
  // have them the moment the choice is made.
  void menu_items_are_exclusive() {
    QFETCH(ChooseBy, choose_by);
    QFETCH(TPalette, from);
    QFETCH(TPalette, to);
    const auto form = OpenIn(from);
    QVERIFY(form != nullptr);
    MenuChooser chooser(choose_by, PaletteName(to));
    QTest::mouseClick(form->Label1, Qt::RightButton);
    QVERIFY2(chooser.opened, "no context menu opened");
    QCOMPARE(chooser.checked_after.size(), 3u);
    std::vector<bool> expected;
    for (const TPalette palette : AllPalettes) {
      expected.push_back(palette == to);
    }
    QCOMPARE(chooser.checked_after, expected);
    QCOMPARE(chooser.heard_checked_after, expected);
    QCOMPARE(CurrentPalette(), to);
  }

  void keys_open_the_menu_they_should_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("opens");  // "palette", "own" (the control's own menu) or "none"
    const std::pair<Qt::KeyboardModifiers, const char*> keys[] = {
        {Qt::NoModifier, "F10"},
        {Qt::ShiftModifier, "Shift+F10"},
        {Qt::ControlModifier, "Ctrl+F10"},
        {Qt::AltModifier, "Alt+F10"},
        {Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+F10"},
        {Qt::AltModifier | Qt::ShiftModifier, "Alt+Shift+F10"},
        {Qt::MetaModifier | Qt::ShiftModifier, "Meta+Shift+F10"},
    };
    // A text field, a time field's text among them, has its own editing menu.
    const std::pair<const char*, const char*> controls[] = {
        {"nothing focused", "palette"}, {"Button1", "palette"}, {"Edit1", "own"}, {"Edit7", "own"},
        {"TimeEdit1", "own"},
    };
    for (const auto& [control, shift_f10_opens] : controls) {
      for (const auto& [modifiers, name] : keys) {
        QTest::addRow("%s on %s", name, control)
            << QString::fromLatin1(control) << static_cast<int>(modifiers)
            << QString::fromLatin1(modifiers == Qt::ShiftModifier ? shift_f10_opens : "none");
      }
    }
  }
  // Shift+F10 alone opens a menu, with no other modifier held: the window's palettes, or in a
  // text field the field's own editing menu.
  void keys_open_the_menu_they_should() {
    QFETCH(QString, control);
    QFETCH(int, modifiers);
    QFETCH(QString, opens);
    const auto form = OpenIn(TPalette::Day);
    QVERIFY(form != nullptr);
    QWidget* focus = FocusOn(*form, control);
    QVERIFY(focus != nullptr);
    QCOMPARE(focus->window(), form.get());
    MenuChooser chooser(ChooseBy::Escape, QString());
    QTest::keyClick(focus, Qt::Key_F10, Qt::KeyboardModifiers(modifiers));
    QApplication::processEvents();
    const bool palette = chooser.opened && chooser.menu_name == QStringLiteral("Палитра");
    const QString seen = !chooser.opened ? "none" : palette ? "palette" : "own";
    QCOMPARE(seen, opens);
    if (seen == "own") {
      for (const MenuItem& item : chooser.items) {
        QVERIFY2(item.heard != QStringLiteral("Ночь"), qPrintable(item.text));
      }
    }
    QCOMPARE(CurrentPalette(), TPalette::Day);
  }

  void shift_f10_opens_the_menu_where_the_menu_key_does_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"nothing focused", "Button1", "Edit1", "Edit7"}) {
      QTest::newRow(control) << QString::fromLatin1(control);
    }
  }
  // Shift+F10 opens its menu where the menu key does: in a text field at its text cursor, on
  // any other control in its middle, and with nothing focused in the middle of the window. (A
  // time field places its own menu, as Qt's spin boxes do.)
  void shift_f10_opens_the_menu_where_the_menu_key_does() {
    QFETCH(QString, control);
    const auto form = OpenIn(TPalette::Day);
    QVERIFY(form != nullptr);
    QWidget* focus = FocusOn(*form, control);
    QVERIFY(focus != nullptr);
    const auto* edit = qobject_cast<QLineEdit*>(focus);
    QCOMPARE(edit != nullptr, control.startsWith("Edit"));
    const QPoint expected = focus->mapToGlobal(
        edit != nullptr ? edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()
                        : focus->rect().center());
    MenuChooser chooser(ChooseBy::Escape, QString());
    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY2(chooser.opened, "no menu opened");
    QVERIFY2((chooser.at - expected).manhattanLength() <= 1,
             qPrintable(QStringLiteral("at %1, %2; the %3 at %4, %5")
                            .arg(chooser.at.x())
                            .arg(chooser.at.y())
                            .arg(edit != nullptr ? "text cursor" : "middle")
                            .arg(expected.x())
                            .arg(expected.y())));
  }

  void every_text_role_reads_on_its_background_data() {
    QTest::addColumn<TPalette>("palette");
    QTest::addColumn<QString>("text");
    for (const TPalette palette : AllPalettes) {
      for (const char* text :
           {"caption", "result", "field", "selected field", "selected time", "button"}) {
        QTest::addRow("%s, %s", qPrintable(PaletteName(palette)), text)
            << palette << QString::fromLatin1(text);
      }
    }
  }
  // Each kind of text as the window draws it, read from its picture against the background
  // drawn around that text: a caption and a result on the window, a field's text on the field,
  // the selected part of a field and of a time field on the selection, the button's caption on
  // the button. 4.5:1 at dusk and night (the web's rule for text); by day the colours are the
  // desktop's own, and the least a desktop's selection gives, 3:1, holds.
  void every_text_role_reads_on_its_background() {
    QFETCH(TPalette, palette);
    QFETCH(QString, text);
    const auto form = OpenIn(palette);
    QVERIFY(form != nullptr);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->setFocus();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QWidget* widget = nullptr;
    QRect box;  // in the widget
    if (text == "caption" || text == "result") {
      widget = text == "caption" ? form->Label15 : form->Label8;
      box = widget->rect();
    } else if (text == "button") {
      widget = form->Button1;
      box = QRect(widget->rect().center() - QPoint(30, 8), QSize(60, 16));
    } else if (text == "field") {
      widget = form->Edit2;
      box = widget->rect().adjusted(3, 3, -3, -3);
    } else {
      // The selection is what the picture of the focused control, its text selected, has
      // that the unfocused one has not, inside the text's part; the text cursor's columns left
      // out. Its own box holds the selected text on the selection's colour.
      QLineEdit* edit = form->Edit2;
      QRect inside = edit->rect().adjusted(3, 3, -3, -3);
      widget = edit;
      if (text == "selected time") {
        widget = form->TimeEdit1;
        edit = form->TimeEdit1->findChild<QLineEdit*>();
        inside = passplot_test::SpinBoxPart(*form->TimeEdit1, QStyle::SC_SpinBoxEditField)
                     .adjusted(2, 2, -2, -2);
      }
      const QImage unfocused = Picture(widget);
      if (text == "selected time") {
        QTest::keyClick(form.get(), Qt::Key_Tab);                   // Edit3
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Edit4
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // TimeEdit2
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Edit1
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Edit2
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // TimeEdit1, its hour
      } else {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
      }
      QVERIFY(edit->hasSelectedText());
      const QImage focused = Picture(widget);
      const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle)
                               .toRect()
                               .translated(edit->mapTo(widget, QPoint(0, 0)));
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          // The cursor stands in the middle of the rectangle Qt reports for it.
          const bool in_cursor = std::abs(x - cursor.center().x()) <= 1;
          if (!in_cursor && focused.pixel(x, y) != unfocused.pixel(x, y)) {
            box |= QRect(x, y, 1, 1);
          }
        }
      }
      QVERIFY2(box.width() >= 4, "no selection drawn");
    }
    const QImage picture = Picture(widget);
    QGuiApplication::styleHints()->setCursorFlashTime(flash);
    const TextSeen seen = ReadText(picture, box);
    const double ratio = Contrast(Luminance(seen.ink), Luminance(seen.background), palette);
    const double least = palette == TPalette::Day ? 3.0 : 4.5;
    qInfo("%s: %s on %s, %.2f:1", QTest::currentDataTag(), qPrintable(Hex(seen.ink)),
          qPrintable(Hex(seen.background)), ratio);
    QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2, %3:1")
                                            .arg(Hex(seen.ink), Hex(seen.background))
                                            .arg(ratio, 0, 'f', 2)));
  }

  void error_box_icon_is_dimmed_to_the_text_data() {
    QTest::addColumn<TPalette>("palette");
    for (const TPalette palette : {TPalette::Dusk, TPalette::Night}) {
      QTest::newRow(qPrintable(PaletteName(palette))) << palette;
    }
  }
  // The error box's icon keeps the shape of the desktop's own, the same pixels transparent,
  // and its light is scaled to the palette's text (within a tenth), not darker: a black icon
  // on the black of night is not seen. The scale is read as the brightest opaque pixel's
  // against the day icon's, since Qt's icons differ between versions (Qt 6.4's has a white
  // cross, Qt 6.8's is red alone).
  void error_box_icon_is_dimmed_to_the_text() {
    QFETCH(TPalette, palette);
    const auto show_icon = [] {
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("x"));
      return box.iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage day = show_icon();
    SetPalette(palette);
    const QImage dimmed = show_icon();
    QCOMPARE(dimmed.size(), day.size());
    int transparent = 0;
    double brightest = 0;
    double brightest_by_day = 0;
    for (int y = 0; y < day.height(); ++y) {
      for (int x = 0; x < day.width(); ++x) {
        const int alpha = qAlpha(day.pixel(x, y));
        QVERIFY2(std::abs(qAlpha(dimmed.pixel(x, y)) - alpha) <= 1,
                 qPrintable(QStringLiteral("at %1,%2 alpha %3, by day %4")
                                .arg(x)
                                .arg(y)
                                .arg(qAlpha(dimmed.pixel(x, y)))
                                .arg(alpha)));
        transparent += alpha == 0 ? 1 : 0;
        if (alpha == 255) {
          brightest = std::max(brightest, Luminance(dimmed.pixel(x, y)));
          brightest_by_day = std::max(brightest_by_day, Luminance(day.pixel(x, y)));
        }
      }
    }
    QVERIFY(transparent > 0);
    QVERIFY(brightest_by_day > 0);
    const double text = Luminance(PaletteColors(palette).color(QPalette::WindowText).rgb());
    const double scale = brightest / brightest_by_day;
    qInfo("%s: brightest of the icon %.4f, by day %.4f, scaled by %.4f, text %.4f",
          QTest::currentDataTag(), brightest, brightest_by_day, scale, text);
    QVERIFY2(scale >= 0.9 * text && scale <= 1.1 * text && brightest <= Limit(palette),
             qPrintable(QStringLiteral("%1 (by day %2), text %3")
                            .arg(brightest)
                            .arg(brightest_by_day)
                            .arg(text)));
  }

  void text_cursor_stands_where_it_does_by_day_data() {
    QTest::addColumn<TPalette>("palette");
    QTest::addColumn<int>("position");
    for (const TPalette palette : {TPalette::Dusk, TPalette::Night}) {
      for (const int position : {0, 1, 2}) {
        QTest::addRow("%s, before character %d", qPrintable(PaletteName(palette)), position)
            << palette << position;
      }
    }
  }
  // The dark palettes draw the cursor themselves, one pixel wide in the text's colour: in the
  // column where Qt draws its own by day, between the characters, not inside one.
  void text_cursor_stands_where_it_does_by_day() {
    QFETCH(TPalette, palette);
    QFETCH(int, position);
    const auto day = OpenIn(TPalette::Day);
    QVERIFY(day != nullptr);
    day->Edit1->setText(QStringLiteral("30"));
    const std::set<int> by_day = CursorColumns(*day, day->Edit1, position);
    QCOMPARE(by_day.size(), std::size_t{1});
    const auto form = OpenIn(palette);
    QVERIFY(form != nullptr);
    form->Edit1->setText(QStringLiteral("30"));
    const std::set<int> seen = CursorColumns(*form, form->Edit1, position);
    QVERIFY2(seen == by_day, qPrintable(QStringLiteral("cursor in column(s) %1, by day %2")
                                            .arg(seen.empty() ? -1 : *seen.begin())
                                            .arg(*by_day.begin())));
  }

  void text_cursor_is_seen_data() {
    QTest::addColumn<TPalette>("palette");
    for (const TPalette palette : {TPalette::Dusk, TPalette::Night}) {
      QTest::newRow(qPrintable(PaletteName(palette))) << palette;
    }
  }
  // The cursor the dark palettes draw reads on the field as its text does: what the focused
  // field's picture has that the unfocused one has not, after the text, at least 4.5:1 against
  // the field.
  void text_cursor_is_seen() {
    QFETCH(TPalette, palette);
    const auto form = OpenIn(palette);
    QVERIFY(form != nullptr);
    form->Edit1->setText(QStringLiteral("30"));
    const QImage unfocused = Picture(form->Edit1);
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QTest::mouseClick(form->Edit1, Qt::LeftButton);
    QTest::keyClick(form->Edit1, Qt::Key_End);
    const QImage focused = Picture(form->Edit1);
    QGuiApplication::styleHints()->setCursorFlashTime(flash);
    const QRect inside = form->Edit1->rect().adjusted(3, 3, -3, -3);
    const double field = Luminance(unfocused.pixel(inside.center().x() + 12, inside.top() + 1));
    double best = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      for (int x = inside.left(); x <= inside.right(); ++x) {
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
          best = std::max(best, Contrast(Luminance(focused.pixel(x, y)), field, palette));
        }
      }
    }
    qInfo("%s: the cursor %.2f:1 on the field", QTest::currentDataTag(), best);
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
  }

  // A text field keeps its own editing menu; the palettes are the window's.
  void a_field_keeps_its_editing_menu() {
    const auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    MenuChooser chooser(ChooseBy::Escape, QString());
    QTest::mouseClick(form->Edit1, Qt::RightButton);
    QVERIFY(chooser.opened);
    QVERIFY(chooser.menu_name != QStringLiteral("Палитра"));
    for (const MenuItem& item : chooser.items) {
      QVERIFY2(item.heard != QStringLiteral("Ночь"), qPrintable(item.text));
    }
  }

  // A switch, the window drawn again in the new palette included, takes less than a frame at
  // 60 Hz: each palette to the next, 31 times; the median by the clock, and the processor time
  // of the whole, which a busy machine does not lengthen (the test's verdict).
  void switching_takes_less_than_a_frame() {
    const auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    constexpr int kSwitches = 31;
    std::vector<double> milliseconds;
    const double processor_start = ThreadSeconds();
    for (int i = 1; i <= kSwitches; ++i) {
      const TPalette next = AllPalettes[static_cast<std::size_t>(i % 3)];
      const auto start = std::chrono::steady_clock::now();
      SetPalette(next);
      form->repaint();
      QCOMPARE(CurrentPalette(), next);
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    const double processor_ms = (ThreadSeconds() - processor_start) * 1e3 / kSwitches;
    std::sort(milliseconds.begin(), milliseconds.end());
    const double median = milliseconds[milliseconds.size() / 2];
    qInfo(
        "a switch: median %.2f ms by the clock of %d (fastest %.2f, slowest %.2f); "
        "%.2f ms of processor time each",
        median, kSwitches, milliseconds.front(), milliseconds.back(), processor_ms);
    QVERIFY2(!kTimeIsMeaningful || processor_ms < kFrameMs,
             qPrintable(QString::number(processor_ms)));
  }
};

PASSPLOT_TEST_MAIN(PaletteTest)
#include "palette_test.moc"
