// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TFittedText.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include "look_table.h"

namespace {

// The sizes tried are web/look.json's textSizes, the page's too (look_table.h is made from it).
constexpr auto kTwelfths = passplot_look::kTextTwelfths;
// How many steps down from the given size to the smallest.
constexpr int kSteps = static_cast<int>(kTwelfths.size()) - 1;
// The steps are even: Sizes computes each from the smallest.
static_assert(kTwelfths.front() == 12 && kTwelfths.size() >= 2);
static_assert([] {
  for (std::size_t i = 1; i < kTwelfths.size(); ++i) {
    if (kTwelfths[i - 1] - kTwelfths[i] != kTwelfths[0] - kTwelfths[1]) {
      return false;
    }
  }
  return kTwelfths[0] > kTwelfths[1];
}());

}  // namespace

const qreal TFittedText::SmallestShare = qreal(kTwelfths.back()) / kTwelfths.front();

QList<QFont> TFittedText::Sizes(const QFont& font) {
  QList<QFont> sizes;
  for (int step = 0; step <= kSteps; ++step) {
    const qreal share = 1.0 - (1.0 - SmallestShare) * step / kSteps;
    QFont scaled = font;
    if (font.pixelSize() > 0) {
      scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * share))));
    } else {
      scaled.setPointSizeF(font.pointSizeF() * share);
    }
    sizes.push_back(scaled);
  }
  return sizes;
}

void TFittedText::Fit(const QString& text, const QFont& font, const QSizeF& box) {
  text_ = text;
  font_ = font;
  box_ = box;
  layout_.setText(text);
  // Whole words at any size first; only then a word broken where it must be.
  const QList<QFont> sizes = Sizes(font);
  for (const QTextOption::WrapMode wrap :
       {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
    for (const QFont& size : sizes) {
      if (LayOut(size, wrap)) {
        return;
      }
    }
  }
  LayOut(sizes.back(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

bool TFittedText::IsFitFor(const QString& text, const QFont& font, const QSizeF& box) const {
  return box == box_ && text == text_ && font == font_;
}

bool TFittedText::LayOut(const QFont& font, QTextOption::WrapMode wrap) {
  layout_.clearLayout();
  layout_.setFont(font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(wrap);
  layout_.setTextOption(option);

  bool inside = true;
  qreal height = 0;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(box_.width());
    line.setPosition(QPointF(0, height));
    height += line.height();
    // With whole words, a word wider than the box overhangs its line.
    inside = inside && line.naturalTextWidth() <= box_.width();
  }
  layout_.endLayout();

  // Centred vertically, as a one-line caption beside its field is.
  const qreal top = (box_.height() - height) / 2;
  for (int i = 0; i < layout_.lineCount(); ++i) {
    QTextLine line = layout_.lineAt(i);
    line.setPosition(line.position() + QPointF(0, top));
  }
  return inside && height <= box_.height();
}

void TFittedText::Draw(QPainter& painter, const QPointF& origin) const {
  layout_.draw(&painter, origin);
}

QList<TFittedText::Line> TFittedText::Lines() const {
  QList<Line> lines;
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    lines.push_back({QRectF(line.position(), QSizeF(line.naturalTextWidth(), line.height())),
                     line.textStart(), line.textLength()});
  }
  return lines;
}
