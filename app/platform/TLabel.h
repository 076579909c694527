#pragma once

#include <QLabel>
#include <QString>

#include "platform/TControl.h"

class QResizeEvent;

// A caption or a result. It keeps the size it is given (no sizing to its text), shows its text
// left-aligned and centred vertically, wraps long text inside its bounds, and shows the text as
// plain text: markup in it is shown, never interpreted. A caption word a little wider than the
// label (up to a third) is shown in a font just small enough to fit, rather than cut off; the
// fit is made when the label is laid out, not each time a result is written.
//
// A label given an accessible name (a result, named after its caption) is read by that name
// followed by its text, with its text as the value; any other label by its text (see
// TAccessible.h).
class TLabel : public QLabel, public TControl {
  Q_OBJECT

 public:
  TLabel(QWidget* parent, const QString& name);

  // Replaces the text, and tells assistive technology of the new name when it changes.
  void SetText(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitFont();
};
