#include "platform/TLabel.h"

TLabel::TLabel(QWidget* parent, const QString& name) : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(true);
}
