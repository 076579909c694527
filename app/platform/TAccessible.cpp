#include "platform/TAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLatin1String>

#include "platform/TForm.h"
#include "platform/TLabel.h"

namespace {

class TFormAccessible final : public QAccessibleWidget {
 public:
  explicit TFormAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return widget()->windowTitle();
    }
    return QAccessibleWidget::text(kind);
  }
};

// Static text whose value is what the calculation last wrote, so that "Курс цели" reads as 16.
class TLabelAccessible final : public QAccessibleWidget {
 public:
  explicit TLabelAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    const bool named = !label->accessibleName().isEmpty();
    switch (kind) {
      case QAccessible::Name:
        return named ? label->accessibleName() : label->text();
      case QAccessible::Value:
        return named ? label->text() : QString();
      default:
        return QAccessibleWidget::text(kind);
    }
  }
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (!object->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  if (class_name == QLatin1String(TForm::staticMetaObject.className())) {
    return new TFormAccessible(widget);
  }
  if (class_name == QLatin1String(TLabel::staticMetaObject.className())) {
    return new TLabelAccessible(widget);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  Q_UNUSED(installed);
}
