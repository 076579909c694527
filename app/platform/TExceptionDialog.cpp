#include "platform/TExceptionDialog.h"

#include <QMessageBox>

void ShowException(QWidget* owner, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), MessageWithFullStop(message),
                  QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QString MessageWithFullStop(const QString& message) {
  if (!message.isEmpty() && message.back() > u'.') {
    return message + u'.';
  }
  return message;
}
