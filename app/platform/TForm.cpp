#include "platform/TForm.h"

#include <vector>

#include <QApplication>
#include <QFont>

#include "platform/TApplication.h"
#include "platform/TControl.h"

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Holding the focus itself keeps Qt from handing it to the first control when the window
  // is activated; click focus leaves the form out of the Tab cycle.
  setFocusPolicy(Qt::ClickFocus);
  // The controls stand at fixed places and sizes, made for text of one size; a desktop's larger
  // font would cut them. The family follows the desktop; a user who wants larger text gets the
  // whole window larger through the screen's scale.
  QFont design = QApplication::font();
  design.setPixelSize(DesignTextSize);
  setFont(design);
}

TForm::~TForm() {
  if (Application->MainForm() == this) {
    Application->SetMainForm(nullptr);
  }
}

void TForm::SetCaption(const QString& caption) {
  setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height) {
  resize(width, height);
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignControls(*this);
}

void TForm::Loaded() {
  if (Application->MainForm() == nullptr) {
    Application->SetMainForm(this);
  }
  // A hidden widget gets its resize event only when shown; lay out now, so that OnCreate and
  // anyone looking before the first show see the controls where they belong.
  AlignControls(*this);
  // Any smaller, and rows would overlap or controls leave the window.
  setMinimumSize(AlignedMinimumSize(*this));

  std::vector<QWidget*> tab_stops;
  CollectTabStops(*this, tab_stops);
  // Starting the chain at the form makes Tab from "nothing focused" go to the first stop.
  QWidget* previous = this;
  for (QWidget* stop : tab_stops) {
    QWidget::setTabOrder(previous, stop);
    previous = stop;
  }
  setFocus(Qt::OtherFocusReason);
}

void TForm::DoCreate() {
  Application->Invoke(OnCreate, this);
}
