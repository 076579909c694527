// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the window drawn whole inside its control: in the locale of the run (one ctest
// entry per locale), under each desktop font people have, as the window opens, after a click
// on the defaults and after a click with own speed 0 (the 20-character overflow text in the
// narrowest result labels). Two checks, each enough to fail alone:
// - the pixels: no ink of a text on the edge where its control clips it;
// - the layout: a label's lines, as it draws them, inside its contents, a result's a space short
//   of its right edge, where the next label begins; a field's text, in the font it is drawn
//   with, no wider than the room its line edit leaves.
#include <cmath>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "platform/TFittedText.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPalette.h"
#include "window_support.h"

namespace {

// The application's font at the window's design text size, as the labels are fitted from.
QFont DesignFont() {
  QFont font = QApplication::font();
  font.setPixelSize(TForm::DesignTextSize);
  return font;
}

// The desktop fonts: Qt's own fallback when none is set, the usual desktop defaults, and a user
// who wants larger text.
struct DesktopFont {
  const char* name;
  const char* family;  // null: Qt's fallback
  int point_size;
};
const DesktopFont kFonts[] = {
    {"fallback", nullptr, 0},
    {"DejaVu Sans 9", "DejaVu Sans", 9},
    {"DejaVu Sans 10", "DejaVu Sans", 10},
    {"Noto Sans 10 (KDE)", "Noto Sans", 10},
    {"Cantarell 11 (GNOME)", "Cantarell", 11},
    {"DejaVu Sans 12", "DejaVu Sans", 12},
    {"Noto Sans 14", "Noto Sans", 14},
};

enum class State { Opened, DefaultsClicked, OwnSpeed0Clicked };

// The locales of the run whose widest time fits beside a time field's up and down buttons, at
// 8 px or more, under every font above (en_GB is the C locale of the Windows runs); the others'
// time fields have no buttons: "10:58 PM" of en_US and "오후 10:58" need the whole field, and so
// does hi_IN's "10:58 PM" in Qt's own locale data.
QStringList LocalesWithButtons() {
  QStringList locales = {"C", "ru_RU", "de_DE", "ar_EG", "ja_JP", "en_GB"};
#ifdef Q_OS_WIN
  // Windows writes hi_IN's hours and minutes in Devanagari digits, narrower: "१०:५८ PM".
  locales << "hi_IN";
#endif
  return locales;
}

// A pixel of ink: one that differs clearly from the background it is drawn on.
bool IsInk(QRgb pixel, QRgb background) {
  return std::abs(qRed(pixel) - qRed(background)) > 40 ||
         std::abs(qGreen(pixel) - qGreen(background)) > 40 ||
         std::abs(qBlue(pixel) - qBlue(background)) > 40;
}

// The edges of area (in widget's logical coordinates) on which widget, as drawn, has ink: a
// text cut by its clip leaves ink on the clipping edge. "" when none has. Left-aligned text
// starts on the left edge, so that edge counts only for a line edit, which scrolls its text.
enum class Edges { LeftAndRight, RightTopAndBottom };
QString InkedEdges(QWidget* widget, const QRect& area, Edges which, QRgb background) {
  const QImage image = widget->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const int left = qRound(area.left() * ratio);
  const int right = qRound((area.right() + 1) * ratio) - 1;
  const int top = qRound(area.top() * ratio);
  const int bottom = qRound((area.bottom() + 1) * ratio) - 1;
  QString edges;
  const auto column_inked = [&](int x) {
    for (int y = top; y <= bottom; ++y) {
      if (IsInk(image.pixel(x, y), background)) {
        return true;
      }
    }
    return false;
  };
  const auto row_inked = [&](int y) {
    for (int x = left; x <= right; ++x) {
      if (IsInk(image.pixel(x, y), background)) {
        return true;
      }
    }
    return false;
  };
  const bool box = which == Edges::RightTopAndBottom;
  if (!box && column_inked(left))
    edges += QStringLiteral(" left");
  if (column_inked(right))
    edges += QStringLiteral(" right");
  if (box && row_inked(top))
    edges += QStringLiteral(" top");
  if (box && row_inked(bottom))
    edges += QStringLiteral(" bottom");
  return edges;
}

// The part of a line edit its text is clipped to, and the room the text has inside it (a margin
// of 2 on each side, and the cursor).
QRect TextClip(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  return edit->style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
      .marginsRemoved(edit->textMargins());
}

void VerifyWhole(const TLabel* label) {
  const QSizeF box = label->contentsRect().size();
  const TFittedText& fitted = label->Fitted();
  // A result is followed by another label, at its right edge: a space stays free there, so
  // that its text does not run on into the next one's.
  const bool result = passplot_test::ResultLabelNames().contains(label->objectName());
  const qreal space =
      result ? QFontMetricsF(fitted.DrawnFont()).horizontalAdvance(QLatin1Char(' ')) : 0;
  const QRectF room(0, 0, box.width() - space, box.height());
  qsizetype drawn = 0;
  for (const TFittedText::Line& line : fitted.Lines()) {
    QVERIFY2(room.contains(line.bounds),
             qPrintable(label->objectName() + ": a line of «" + label->text() +
                        "» leaves it or reaches the next label"));
    drawn += line.length;
  }
  QCOMPARE(drawn, label->text().size());
  QVERIFY2(fitted.DrawnFont().pixelSize() >= 8, qPrintable(label->objectName()));
  const QString inked =
      InkedEdges(const_cast<TLabel*>(label), label->contentsRect(), Edges::RightTopAndBottom,
                 label->palette().color(QPalette::Window).rgb());
  QVERIFY2(inked.isEmpty(),
           qPrintable(label->objectName() + ": «" + label->text() + "» cut at" + inked));
}

void VerifyWhole(QLineEdit* edit, const QString& name) {
  const QRect clip = TextClip(edit);
  // A line edit scrolls its text (cutting its start) once its width, rounded to whole pixels,
  // needs more than the room.
  const qreal needed = QFontMetricsF(edit->font()).horizontalAdvance(edit->displayText());
  QVERIFY2(qRound(needed) <= clip.width() - 5,
           qPrintable(name + ": «" + edit->displayText() + "» needs " + QString::number(needed) +
                      " of " + QString::number(clip.width() - 5)));
  // Above and below the line of text, the frame's rounded corners reach into the clip.
  const QRect line = clip.adjusted(0, 3, 0, -3);
  const QString inked =
      InkedEdges(edit, line, Edges::LeftAndRight, edit->palette().color(QPalette::Base).rgb());
  QVERIFY2(inked.isEmpty(), qPrintable(name + ": «" + edit->displayText() + "» cut at" + inked));
}

}  // namespace

Q_DECLARE_METATYPE(State)

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  // The palette of the run (PASSPLOT_TEST_PALETTE: day, dusk or night; day when unset): each
  // text is read on its own background in each.
  void initTestCase() {
    fallback_ = QApplication::font();
    const QString name = qEnvironmentVariable("PASSPLOT_TEST_PALETTE", QStringLiteral("day"));
    const std::optional<TPalette> palette = PaletteFromName(name);
    QVERIFY2(palette.has_value(), qPrintable("PASSPLOT_TEST_PALETTE=" + name));
    SetPalette(*palette);
  }

  void window_is_drawn_at_the_screen_scale() {
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const auto form = passplot_test::MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->devicePixelRatio(), scale);
    QCOMPARE(form->size(), QSize(339, 480));
    QCOMPARE(form->Edit7->mapTo(form.get(), QPoint(0, 0)), QPoint(89, 144));
    const QPixmap picture = form->grab();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(339, 480));
    QCOMPARE(picture.size(), QSize(qRound(339 * scale), qRound(480 * scale)));
  }

  // The window's text has its design size whatever the desktop's font size; the family is the
  // desktop's.
  void window_text_has_the_design_size_in_the_desktop_family() {
    QApplication::setFont(QFont(QStringLiteral("Noto Sans"), 14));
    const auto form = passplot_test::MakeForm1();
    QApplication::setFont(fallback_);
    QCOMPARE(form->font().family(), QStringLiteral("Noto Sans"));
    QCOMPARE(form->font().pixelSize(), TForm::DesignTextSize);
    QCOMPARE(form->Label1->font().pixelSize(), TForm::DesignTextSize);
    QCOMPARE(form->Label1->Fitted().DrawnFont().pixelSize(), TForm::DesignTextSize);
  }

  void every_text_is_whole_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("point_size");
    QTest::addColumn<State>("state");
    for (const DesktopFont& font : kFonts) {
      for (const auto& [state, state_name] : {std::pair{State::Opened, "opened"},
                                              {State::DefaultsClicked, "defaults"},
                                              {State::OwnSpeed0Clicked, "own speed 0"}}) {
        QTest::addRow("%s, %s", font.name, state_name)
            << QString::fromLatin1(font.family) << font.point_size << state;
      }
    }
  }

  // Every caption, field and result of the window, whole, at 22:58 (the widest times of many
  // locales: "10:58 PM", "오후 10:58").
  void every_text_is_whole() {
    QFETCH(QString, family);
    QFETCH(int, point_size);
    QFETCH(State, state);
    if (!family.isEmpty()) {
      const QFont desktop(family, point_size);
      QCOMPARE(QFontInfo(desktop).family(), family);  // installed, not a fallback
      QApplication::setFont(desktop);
    }
    const auto form =
        passplot_test::MakeForm1(passplot_test::ScriptedClock{{QTime(22, 58), QTime(22, 58)}});
    QApplication::setFont(fallback_);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (state == State::OwnSpeed0Clicked) {
      form->Edit6->setText(QStringLiteral("0"));
    }
    if (state != State::Opened) {
      QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
    if (state == State::OwnSpeed0Clicked) {
      QCOMPARE(form->Label17->text().size(), 20);  // -9.22337203685478E18
    }

    const QList<TLabel*> labels = form->findChildren<TLabel*>();
    QCOMPARE(labels.size(), 21);
    for (const TLabel* label : labels) {
      VerifyWhole(label);
    }
    const QList<TEdit*> edits = form->findChildren<TEdit*>();
    QCOMPARE(edits.size(), 7);
    for (TEdit* edit : edits) {
      VerifyWhole(edit, edit->objectName());
    }
    // The run's locale as ctest sets it, "ru_RU" of LC_ALL=ru_RU.UTF-8: under wine Qt names
    // every system locale "C".
    QString locale = qEnvironmentVariable("LC_ALL").section(u'.', 0, 0);
    if (locale.isEmpty()) {
      locale = QLocale().name();
    }
    const bool buttons = LocalesWithButtons().contains(locale);
    for (TTimeEdit* time : {form->TimeEdit1, form->TimeEdit2}) {
      QVERIFY2(time->buttonSymbols() ==
                   (buttons ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons),
               qPrintable(time->objectName() + " in " + locale + " («" + time->text() + "», " +
                          time->displayFormat() + "): buttons expected " +
                          (buttons ? "shown" : "hidden")));
      auto* edit = time->findChild<QLineEdit*>();
      if (buttons) {
        // Both buttons drawn, the text's line edit beside them.
        for (const QStyle::SubControl button : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
          const QRect area = passplot_test::SpinBoxPart(*time, button);
          QVERIFY2(
              !area.isEmpty() && time->rect().contains(area) && !area.intersects(edit->geometry()),
              qPrintable(time->objectName()));
        }
      }
      VerifyWhole(edit, time->objectName());
    }
    const qreal caption =
        QFontMetricsF(form->Button1->font()).horizontalAdvance(form->Button1->text());
    QVERIFY(caption < form->Button1->width() - 16);
  }

  void words_break_only_where_no_size_keeps_them_whole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widest_word");  // the box is as wide as it is at fits_at px
    QTest::addColumn<int>("fits_at");
    QTest::addColumn<bool>("whole");  // whether some size keeps every word whole
    QTest::newRow("one word, whole a size down") << "Дистанция1"
                                                 << "Дистанция1" << 11 << true;
    QTest::newRow("one word, whole two sizes down") << "Дистанция1"
                                                    << "Дистанция1" << 10 << true;
    QTest::newRow("two words, the longer whole a size down") << "Дистанция расхождения"
                                                             << "расхождения" << 11 << true;
    QTest::newRow("three words, the longest whole at the smallest") << "Изменить курс, первый"
                                                                    << "Изменить" << 8 << true;
    QTest::newRow("a number no size keeps whole") << "-9,22337203685478E18"
                                                  << "-9,22337203685478E18" << 4 << false;
  }
  // A label tries every size with its words whole before it breaks one inside: in a box in
  // which the widest word is whole only at a smaller size, the text is drawn at that size or
  // larger, each line ending at a space; only where no size keeps the words whole are they
  // broken inside. The box is measured in the label's own font, so the rows hold under any.
  void words_break_only_where_no_size_keeps_them_whole() {
    QFETCH(QString, text);
    QFETCH(QString, widest_word);
    QFETCH(int, fits_at);
    QFETCH(bool, whole);
    const QFont font = DesignFont();
    QFont smaller = font;
    smaller.setPixelSize(fits_at);
    const qreal width = std::ceil(QFontMetricsF(smaller).horizontalAdvance(widest_word)) + 1;
    TLabel label(nullptr, QStringLiteral("probe"));
    label.setFont(font);
    label.resize(static_cast<int>(width), 200);
    label.SetText(text);
    const TFittedText& fitted = label.Fitted();
    const int drawn = fitted.DrawnFont().pixelSize();
    QStringList lines;
    bool broken_inside = false;
    for (const TFittedText::Line& line : fitted.Lines()) {
      lines << text.mid(line.start, line.length);
      broken_inside = broken_inside || (line.start > 0 && !text.at(line.start - 1).isSpace());
    }
    qInfo("%s: %d px in %.0f, %s", QTest::currentDataTag(), drawn, width,
          qPrintable(lines.join(u'|')));
    QCOMPARE(broken_inside, !whole);
    if (whole) {
      QVERIFY2(drawn >= fits_at, qPrintable(QString::number(drawn)));
    }
  }

  void lines_stand_in_the_middle_of_the_box_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");
    QTest::newRow("one line in a caption's box") << "Курс цели" << QSizeF(73, 48);
    QTest::newRow("two lines in a caption's box") << "Дистанция расхождения" << QSizeF(89, 48);
    QTest::newRow("a number broken in three") << "-9,22337203685478E18" << QSizeF(48, 48);
    QTest::newRow("one line in a tall box") << "Курс цели" << QSizeF(200, 131);
  }
  // The block of lines stands in the middle of its box: as much room above the first line as
  // below the last, whatever the number of lines; the lines follow each other without a gap.
  void lines_stand_in_the_middle_of_the_box() {
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    const QFont font = DesignFont();
    TFittedText fitted;
    fitted.Fit(text, font, box);
    const QList<TFittedText::Line> lines = fitted.Lines();
    QVERIFY(!lines.isEmpty());
    for (qsizetype i = 1; i < lines.size(); ++i) {
      QCOMPARE(lines[i].bounds.top(), lines[i - 1].bounds.bottom());
    }
    const qreal above = lines.front().bounds.top();
    const qreal below = box.height() - lines.back().bounds.bottom();
    QVERIFY2(above >= 0 && std::abs(above - below) < 0.01,
             qPrintable(QStringLiteral("%1 lines, %2 above, %3 below")
                            .arg(lines.size())
                            .arg(above)
                            .arg(below)));
  }

  void a_text_as_tall_as_its_box_keeps_its_size_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::newRow("one line") << "Курс цели" << qreal(200);
    QTest::newRow("two lines") << "Дистанция расхождения" << qreal(89);
    QTest::newRow("three lines") << "Изменить курс, первый" << qreal(70);
  }
  // A text fits a box exactly as tall as its lines: drawn at the given size there, and smaller
  // only in a box a little lower.
  void a_text_as_tall_as_its_box_keeps_its_size() {
    QFETCH(QString, text);
    QFETCH(qreal, width);
    const QFont font = DesignFont();
    TFittedText fitted;
    fitted.Fit(text, font, QSizeF(width, 1000));
    QCOMPARE(fitted.DrawnFont().pixelSize(), TForm::DesignTextSize);
    const qreal height =
        fitted.Lines().back().bounds.bottom() - fitted.Lines().front().bounds.top();
    fitted.Fit(text, font, QSizeF(width, height));
    QVERIFY2(fitted.DrawnFont().pixelSize() == TForm::DesignTextSize,
             qPrintable(QStringLiteral("%1 lines, %2 high: %3 px")
                            .arg(fitted.Lines().size())
                            .arg(height)
                            .arg(fitted.DrawnFont().pixelSize())));
    fitted.Fit(text, font, QSizeF(width, height - 0.5));
    QVERIFY(fitted.DrawnFont().pixelSize() < TForm::DesignTextSize);
  }

 private:
  QFont fallback_;
};

PASSPLOT_TEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
