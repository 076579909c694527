#include "platform/TLabel.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QResizeEvent>
#include <QStringList>

namespace {

// The smallest share of the usual font size a word is shrunk to; a word that would need less
// keeps the usual size, wraps and is cut as any label's text is.
constexpr qreal kSmallestFontShare = 0.75;

}  // namespace

TLabel::TLabel(QWidget* parent, const QString& name) : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(true);
}

void TLabel::SetText(const QString& text) {
  const bool changed = text != this->text();
  setText(text);
  // A result is read by a name that holds its text (see TAccessible.h): one name change, and
  // only while a screen reader listens, so that a click costs nothing more without one. A
  // label without a name is named by its text alone, and QLabel reports that change itself.
  if (changed && QAccessible::isActive() && !accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void TLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  FitFont();
}

void TLabel::FitFont() {
  const QFont& usual =
      parentWidget() != nullptr ? parentWidget()->font() : QApplication::font(this);
  const QString& shown = text();
  qsizetype longest = 0;
  for (qsizetype i = 0, run = 0; i < shown.size(); ++i) {
    run = shown[i] == u' ' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  QFont font = usual;
  const QFontMetricsF metrics(usual);
  // Most texts are short enough to fit even in the widest characters: nothing to measure.
  if (longest * metrics.maxWidth() > width()) {
    qreal widest = 0;
    for (const QString& word : shown.split(u' ', Qt::SkipEmptyParts)) {
      widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    // Font sizes and advances are both logical, so the fit is the same at any screen scale.
    const qreal share = widest > width() ? width() / widest : 1.0;
    if (share < 1.0 && share >= kSmallestFontShare) {
      if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * share);
      } else {
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * share)));
      }
    }
  }
  if (font != this->font()) {
    setFont(font);
  }
}
