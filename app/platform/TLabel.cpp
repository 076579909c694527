#include "platform/TLabel.h"

#include <QAccessible>
#include <QPainter>
#include <QPalette>

TLabel::TLabel(QWidget* parent, const QString& name) : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(true);
}

void TLabel::SetText(const QString& text) {
  setText(text);
  // Only while a screen reader listens. A label without a name is named by its text, and
  // QLabel reports that change itself.
  if (QAccessible::isActive() && !accessibleName().isEmpty()) {
    QAccessibleValueChangeEvent event(this, text);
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

const TFittedText& TLabel::Fitted() const {
  const QSizeF box = contentsRect().size();
  if (!fitted_.IsFitFor(text(), font(), box)) {
    fitted_.Fit(text(), font(), box);
  }
  return fitted_;
}
