// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TPanel.h"

#include <QHBoxLayout>

// Keeps a stretch as the row's last item: AddLeft inserts before it, AddClient replaces it, so
// AddClient must come last.
TPanel::TPanel(QWidget* parent, const QString& name, int height)
    : QWidget(parent), row_(new QHBoxLayout(this)) {
  setObjectName(name);
  setFixedHeight(height);
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(0);
  // Whatever width the controls leave, at the right end.
  row_->addStretch();
}

void TPanel::AddLeft(QWidget* control, int width) {
  control->setFixedSize(width, height());
  row_->insertWidget(row_->count() - 1, control);
}

void TPanel::AddClient(QWidget* control) {
  // takeAt hands the stretch over to the caller, hence the delete.
  delete row_->takeAt(row_->count() - 1);
  control->setFixedHeight(height());
  // Ignored disregards the control's size hint, so long content cannot force the row wider.
  control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  row_->addWidget(control);
}
