// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TLabel.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

TLabel::TLabel(QWidget* parent, const QString& name) : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(true);
}

void TLabel::SetText(const QString& text) {
  const bool changed = text != this->text();
  QLabel::setText(text);
  // A result is read by a name that holds its text (see TAccessible.h): one name change, and
  // only while a screen reader listens, so that a click costs nothing more without one. A
  // label without a name is named by its text alone, and QLabel reports that change itself.
  if (changed && QAccessible::isActive() && !accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void TLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                     : isActiveWindow() ? QPalette::Active
                                                        : QPalette::Inactive;
  painter.setPen(palette().color(group, foregroundRole()));
  Fitted().Draw(painter, contentsRect().topLeft());
}

void TLabel::SetSpaceAtRight(bool keep) {
  space_at_right_ = keep;
  update();
}

const TFittedText& TLabel::Fitted() const {
  QSizeF box = contentsRect().size();
  if (space_at_right_) {
    box.rwidth() -= QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
  }
  if (!fitted_.IsFitFor(text(), font(), box)) {
    fitted_.Fit(text(), font(), box);
  }
  return fitted_;
}
