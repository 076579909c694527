// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

class QPainter;

// A text laid out whole inside a box of fixed size, as a label draws it: broken into lines at
// spaces, and drawn a little smaller where that is what it takes to fit. Only where no size
// keeps every word whole is a word broken inside, so that a long number such as
// "-9,22337203685478E18" in a box 48 wide reads as three lines rather than as its first digits.
//   "Дистанция расхождения", 12 px, 89 x 48: two lines at 12 px
//   "Дистанция1", a wide 12 px family, 72 x 48: one line at 11 px
//   "-9,22337203685478E18", 12 px, 48 x 48: three lines at 10 px, broken inside the number
class TFittedText {
 public:
  // The smallest share of the given font's size the text is drawn at; below it a text would no
  // longer be read at a glance, and it is drawn at this size, cut, instead.
  // Two thirds (web/look.json's textSizes).
  static const qreal SmallestShare;

  // The sizes of font a text is tried in, largest first: font itself, then smaller shares of
  // it down to SmallestShare. 12 px gives 12, 11, 10, 9 and 8 px.
  static QList<QFont> Sizes(const QFont& font);

  // Lays text out in box (its top left at 0, 0), in font or the largest of a few smaller sizes
  // of it that fits: first with every word whole, then allowing breaks inside words. The lines
  // are centred vertically and start at the left edge.
  void Fit(const QString& text, const QFont& font, const QSizeF& box);

  // Whether the last Fit was for these; a label fits again only when one of them changed.
  bool IsFitFor(const QString& text, const QFont& font, const QSizeF& box) const;

  // Draws the lines with the painter's pen, the box's top left at origin.
  void Draw(QPainter& painter, const QPointF& origin) const;

  // The font the text is drawn in.
  QFont DrawnFont() const { return layout_.font(); }
  // Each line's box, relative to the box's top left, and the characters it holds.
  struct Line {
    QRectF bounds;
    qsizetype start;
    qsizetype length;
  };
  QList<Line> Lines() const;

 private:
  // Lays the text out in font with wrap; true when every line lies inside box.
  bool LayOut(const QFont& font, QTextOption::WrapMode wrap);

  QTextLayout layout_;
  QString text_;
  QFont font_;
  QSizeF box_;
};
