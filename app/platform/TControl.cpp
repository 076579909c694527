/*
 * Docks the controls inside a container to its edges, works out how small the container may get,
 * and lists its tab stops. All three jobs start from the same list of direct children and recurse
 * into nested controls, so a window is handled from the outside in. Alignment takes its order from
 * the positions the children already have.
 */
#include "platform/TControl.h"

#include <algorithm>
#include <vector>

#include <QRect>
#include <QWidget>

namespace {

struct Child {
  QWidget* widget;
  TControl* control;
};

// The direct child widgets of container that are our controls, in the order they were created.
std::vector<Child> ControlsOf(const QWidget& container) {
  std::vector<Child> controls;
  for (QObject* object : container.children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    // A child that is a window of its own has a place on the screen, not in the container.
    if (widget == nullptr || widget->isWindow()) {
      continue;
    }
    if (auto* control = dynamic_cast<TControl*>(widget)) {
      controls.push_back({widget, control});
    }
  }
  return controls;
}

std::vector<QWidget*> Aligned(const std::vector<Child>& controls, TAlignLayout align) {
  std::vector<QWidget*> widgets;
  for (const Child& child : controls) {
    if (child.control->Align == align) {
      widgets.push_back(child.widget);
    }
  }
  return widgets;
}

}  // namespace

// The order Top, Bottom, Left, Client decides who gets the space: in a container 100 high, a top
// row of 30 and a bottom row of 20 leave left children y 30 and height 50.
void AlignControls(QWidget& container) {
  const std::vector<Child> controls = ControlsOf(container);
  // The space not yet taken by an aligned child.
  int left = 0;
  int top = 0;
  int right = container.width();
  int bottom = container.height();

  // A stable sort keeps the creation order between children at the same position.
  std::vector<QWidget*> tops = Aligned(controls, TAlignLayout::Top);
  std::stable_sort(tops.begin(), tops.end(),
                   [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  for (QWidget* widget : tops) {
    const int height = widget->height();
    widget->setGeometry(left, top, right - left, height);
    top += height;
  }

  std::vector<QWidget*> bottoms = Aligned(controls, TAlignLayout::Bottom);
  // Lowest first, since rows stack upwards from the bottom edge.
  std::stable_sort(bottoms.begin(), bottoms.end(),
                   [](const QWidget* a, const QWidget* b) { return a->y() > b->y(); });
  for (QWidget* widget : bottoms) {
    const int height = widget->height();
    bottom -= height;
    widget->setGeometry(left, bottom, right - left, height);
  }

  std::vector<QWidget*> lefts = Aligned(controls, TAlignLayout::Left);
  std::stable_sort(lefts.begin(), lefts.end(),
                   [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  for (QWidget* widget : lefts) {
    const int width = widget->width();
    // Rows taller than the container push bottom above top; the height then stops at 0.
    widget->setGeometry(left, top, width, std::max(bottom - top, 0));
    left += width;
  }

  // Client children all get the same rectangle; they don't share it out.
  for (QWidget* widget : Aligned(controls, TAlignLayout::Client)) {
    widget->setGeometry(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
  }

  // Last, because each nested pass reads the size its container was just given.
  for (const Child& child : controls) {
    if (child.control->Align != TAlignLayout::None) {
      AlignControls(*child.widget);
    }
  }
}

// Rows add up in height, while the widest row sets the width: two rows 48 high, with left children
// totalling 282 and 321, need 321 by 96.
QSize AlignedMinimumSize(const QWidget& container) {
  int height = 0;
  int width = 0;
  int lefts = 0;
  for (const Child& child : ControlsOf(container)) {
    switch (child.control->Align) {
      case TAlignLayout::Top:
      case TAlignLayout::Bottom: {
        const QSize inside = AlignedMinimumSize(*child.widget);
        height += child.widget->height();
        width = std::max(width, inside.width());
        break;
      }
      case TAlignLayout::Left:
        lefts += child.widget->width();
        break;
      case TAlignLayout::None:
      case TAlignLayout::Client:
        break;
    }
  }
  return {std::max(width, lefts), height};
}

void CollectTabStops(QWidget& container, std::vector<QWidget*>& tab_stops) {
  std::vector<Child> controls = ControlsOf(container);
  std::stable_sort(controls.begin(), controls.end(), [](const Child& a, const Child& b) {
    return a.control->TabOrder < b.control->TabOrder;
  });
  for (const Child& child : controls) {
    // A control that takes Tab itself is one stop, and its children are not searched.
    if ((child.widget->focusPolicy() & Qt::TabFocus) != 0) {
      tab_stops.push_back(child.widget);
    } else {
      CollectTabStops(*child.widget, tab_stops);
    }
  }
}
