#include "platform/TLabel.h"

#include <QAccessible>

TLabel::TLabel(QWidget* parent, const QString& name) : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(true);
}

void TLabel::SetText(const QString& text) {
  setText(text);
  // A label without a name is named by its text, and QLabel reports that change itself.
  if (!accessibleName().isEmpty()) {
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
  }
}
