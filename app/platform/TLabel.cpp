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
  setText(text);
  FitFont();
  // A label without a name is named by its text, and QLabel reports that change itself.
  if (!accessibleName().isEmpty()) {
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
  }
}

void TLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  FitFont();
}

void TLabel::FitFont() {
  QFont font = parentWidget() != nullptr ? parentWidget()->font() : QApplication::font(this);
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& word : text().split(u' ', Qt::SkipEmptyParts)) {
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
  if (font != this->font()) {
    setFont(font);
  }
}
