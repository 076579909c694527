// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLatin1String>
#include <QList>

#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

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

// A result is read as its caption and its number together ("Курс цели 16"), in its name: the
// name is what every screen reader speaks for a label, in a review of the window line by line
// as well as object by object. Its value is the number alone. A caption is read by its text and
// is the label of its buddy.
class TLabelAccessible final : public QAccessibleWidget {
 public:
  explicit TLabelAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    const bool named = !label->accessibleName().isEmpty();
    switch (kind) {
      case QAccessible::Name:
        if (!named) {
          return label->text();
        }
        return label->text().isEmpty() ? label->accessibleName()
                                       : label->accessibleName() + u' ' + label->text();
      case QAccessible::Value:
        return named ? label->text() : QString();
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    const auto* label = static_cast<const QLabel*>(widget());
    if ((match & QAccessible::Labelled) != 0 && label->buddy() != nullptr) {
      if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label->buddy())) {
        relations.append({buddy, QAccessible::Labelled});
      }
    }
    return relations;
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
  if (class_name == QLatin1String(TPanel::staticMetaObject.className())) {
    // A grouping of one row's controls: a screen reader passes through it, unlike a frame,
    // which it takes for a window of its own.
    return new QAccessibleWidget(widget, QAccessible::Grouping);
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
