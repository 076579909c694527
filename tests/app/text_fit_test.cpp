// The window drawn at the screen's scale (QT_SCALE_FACTOR): twice as many pixels at 200%, the
// same logical layout, and no word of any label cut off at its right edge.
#include <QFontMetricsF>
#include <QPixmap>
#include <QStringList>
#include <QTest>

#include "platform/TLabel.h"
#include "test_support.h"

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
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

  // Captions as the window opens, results after a click on the defaults.
  void every_word_fits_its_label() {
    const auto form = passplot_test::MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QList<TLabel*> labels = form->findChildren<TLabel*>();
    QCOMPARE(labels.size(), 21);
    for (const TLabel* label : labels) {
      const QFontMetricsF metrics(label->font());
      for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts)) {
        QVERIFY2(metrics.horizontalAdvance(word) <= label->width(),
                 qPrintable(label->objectName() + QStringLiteral(": ") + word));
      }
      const QRectF needed =
          metrics.boundingRect(QRectF(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text());
      QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName()));
    }
  }
};

PASSPLOT_TEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
