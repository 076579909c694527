// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

#include "platform/TFittedText.h"

class QPaintEvent;

// A caption or a result. It keeps the size it is given (no sizing to its text), shows its text
// left-aligned and centred vertically, wraps long text inside its bounds, and shows the text as
// plain text: markup in it is shown, never interpreted. The whole text is always drawn inside
// the label: a word too wide is drawn a little smaller, and a word that would have to become
// unreadably small, such as a 20-digit number, is broken into lines (see TFittedText.h). Only
// the drawing changes; text() is the text as it was set. The fit is made when the label is
// drawn, not each time a result is written.
//
// A label given an accessible name (a result, named after its caption) is read by that name
// followed by its text, with its text as the value; any other label by its text (see
// TAccessible.h).
class TLabel : public QLabel {
  Q_OBJECT

 public:
  TLabel(QWidget* parent, const QString& name);

  // Replaces the text, and tells assistive technology of the new name when it changes.
  void SetText(const QString& text);

  // Keeps a space of the label's font free at the right of its text. For a result, whose
  // right neighbour is another label and whose text can be as long as the label is wide: two
  // numbers side by side never read as one ("20368547" "20368547").
  void SetSpaceAtRight(bool keep);

  // The text as it is drawn: its font and its lines, fitted to the label's contents (less the
  // space at the right, where kept).
  const TFittedText& Fitted() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // SetText is the one way to set the text, so that a screen reader hears of every change.
  using QLabel::setText;

  bool space_at_right_ = false;
  mutable TFittedText fitted_;
};
