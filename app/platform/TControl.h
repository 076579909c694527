#pragma once

#include <vector>

#include <QSize>

class QWidget;

// How a control sits in its container. Containers place their aligned children again whenever
// they are resized; a control with None keeps the bounds it was given.
enum class TAlignLayout {
  None,
  Top,     // full width, stacked from the top edge in the order of their y
  Bottom,  // full width, stacked from the bottom edge, the lowest (largest y) first
  Left,    // full remaining height, one after another from the left edge in the order of their x
  Client,  // fills what the others leave
};

// What every control of ours adds to its Qt widget: its alignment in its container and its
// place in the container's tab order. Mixed into each control class beside its Qt base.
class TControl {
 public:
  virtual ~TControl() = default;

  TAlignLayout Align = TAlignLayout::None;
  // Position among the siblings when the keyboard focus moves with Tab; ties keep the order in
  // which the controls were created.
  int TabOrder = 0;
};

// Places the aligned children of container (top, then bottom, then left, then client), each
// with the height or width it has, and does the same inside each of them. Children that are
// not our controls, or whose Align is None, are left where they are.
//   container 339 x 480, tops of height 48 at y 0 and 48, a bottom of height 48:
//   tops at (0,0,339,48) and (0,48,339,48), the bottom at (0,432,339,48).
void AlignControls(QWidget& container);

// The smallest size of container at which its aligned children neither overlap nor leave it:
// the heights of the top and bottom ones together, and the widest row of left-aligned ones
// inside any of them (a client-aligned child takes what is left, down to nothing).
//   tops and bottoms 48 high, eight in all, the widest row of lefts ending at 321: 321 x 384.
QSize AlignedMinimumSize(const QWidget& container);

// The container's focusable controls in tab order: siblings by TabOrder, a child that does not
// take focus from the Tab key stands for its own children, in their tab order.
//   panels with TabOrder 1 {edits 3, 1} and 0 {edit 0}: edit 0, then edits 1 and 3.
void CollectTabStops(QWidget& container, std::vector<QWidget*>& tab_stops);
