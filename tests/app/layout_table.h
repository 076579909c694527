// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's table, web/layout.json, as the window's tests read it: the one table that the
// page is made from and that the page's tests and the desktop window's tests both hold their
// window to. It is compiled into the test as the resource :/layout.json.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace passplot_test {

// One control of the table: its name, kind ("panel", "time", "label", "edit", "result",
// "button"), parent, bounds in the parent at the window's own size, the text it opens with,
// and, where the table gives them, the edge a panel keeps to ("top", "bottom"), a caption's
// field (buddy), the name a screen reader says and a time field's time ("16:39").
struct LayoutControl {
  QString name;
  QString kind;
  QString parent;
  QRect bounds;
  QString text;
  QString edge;
  QString buddy;
  QString accessible_name;
  QString value;
};

struct LayoutTable {
  QString name;
  QString title;
  QSize size;
  QList<LayoutControl> controls;  // the rows from the top down, each from its left edge
  QStringList tab_order;
};

// The table of :/layout.json. A table that cannot be read is empty (no controls), which the
// tests that use it report as a failure.
inline LayoutTable ReadLayoutTable() {
  QFile file(QStringLiteral(":/layout.json"));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  LayoutTable table{root[u"name"].toString(),
                    root[u"title"].toString(),
                    {root[u"width"].toInt(), root[u"height"].toInt()},
                    {},
                    {}};
  for (const QJsonValue& value : root[u"controls"].toArray()) {
    const QJsonObject c = value.toObject();
    table.controls.push_back(
        {c[u"name"].toString(), c[u"kind"].toString(), c[u"parent"].toString(),
         QRect(c[u"x"].toInt(), c[u"y"].toInt(), c[u"width"].toInt(), c[u"height"].toInt()),
         c[u"text"].toString(), c[u"edge"].toString(), c[u"buddy"].toString(),
         c[u"accessibleName"].toString(), c[u"value"].toString()});
  }
  for (const QJsonValue& name : root[u"tabOrder"].toArray()) {
    table.tab_order << name.toString();
  }
  return table;
}

// The table's kind of a control as the class the window builds it of.
//   "panel" -> "TPanel", "result" -> "TLabel", "time" -> "TTimeEdit"
inline QString ClassOfKind(const QString& kind) {
  if (kind == u"panel")
    return QStringLiteral("TPanel");
  if (kind == u"label" || kind == u"result")
    return QStringLiteral("TLabel");
  if (kind == u"edit")
    return QStringLiteral("TEdit");
  if (kind == u"time")
    return QStringLiteral("TTimeEdit");
  if (kind == u"button")
    return QStringLiteral("TButton");
  return QStringLiteral("(kind %1)").arg(kind);
}

}  // namespace passplot_test
