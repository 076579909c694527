// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include <string>
#include <string_view>
#include <utility>

#include <QString>

#include "platform/Exception.h"
#include "platform/TFormatSettings.h"
#include "plot/click.h"
#include "plot/conversion_error.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kRowHeight = 48;

// A control of the window definition, named, at the right of those before it in its row.
template <class T>
T* AddLeft(TPanel* row, const char* name, int width) {
  auto* control = new T(row, QString::fromLatin1(name));
  row->AddLeft(control, width);
  return control;
}

// A caption of the window definition.
TLabel* AddLabel(TPanel* row, const char* name, int width, const QString& text) {
  TLabel* label = AddLeft<TLabel>(row, name, width);
  label->SetText(text);
  return label;
}

// A result label of the window definition; it shows its name until the first click. The next
// label begins where it ends, so it keeps a space free at its right.
TLabel* AddResult(TPanel* row, const char* name, int width) {
  TLabel* label = AddLabel(row, name, width, QString::fromLatin1(name));
  label->SetSpaceAtRight(true);
  return label;
}

// An edit field of the window definition with its default text.
TEdit* AddEdit(TPanel* row, const char* name, int width, const QString& text) {
  TEdit* edit = AddLeft<TEdit>(row, name, width);
  edit->setText(text);
  return edit;
}

// The window as the calculation sees it.
class Form1View final : public plot::form {
 public:
  explicit Form1View(TForm1& form) : form_(form) {}

  std::string edit_text(plot::edit field) const override {
    last_text_ = Edit(field)->text();
    return last_text_.toStdString();
  }

  // The text of the field read last, as the field holds it.
  const QString& LastText() const { return last_text_; }

  double time_value(plot::time_edit field) const override {
    return (field == plot::time_edit::time_edit1 ? form_.TimeEdit1 : form_.TimeEdit2)->Time();
  }

  void set_label_text(plot::label target, std::string_view text) override {
    Label(target)->SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

 private:
  TEdit* Edit(plot::edit field) const {
    switch (field) {
      case plot::edit::edit1:
        return form_.Edit1;
      case plot::edit::edit2:
        return form_.Edit2;
      case plot::edit::edit3:
        return form_.Edit3;
      case plot::edit::edit4:
        return form_.Edit4;
      case plot::edit::edit5:
        return form_.Edit5;
      case plot::edit::edit6:
        return form_.Edit6;
      case plot::edit::edit7:
        break;
    }
    return form_.Edit7;
  }

  TLabel* Label(plot::label target) const {
    switch (target) {
      case plot::label::label8:
        return form_.Label8;
      case plot::label::label10:
        return form_.Label10;
      case plot::label::label12:
        return form_.Label12;
      case plot::label::label14:
        return form_.Label14;
      case plot::label::label17:
        return form_.Label17;
      case plot::label::label18:
        return form_.Label18;
      case plot::label::label20:
        return form_.Label20;
      case plot::label::label21:
        break;
    }
    return form_.Label21;
  }

  TForm1& form_;
  mutable QString last_text_;
};

}  // namespace

TForm1::TForm1(TClock clock, QWidget* owner)
    : TForm(owner),
      clock_(std::move(clock)),
      number_format_{FormatSettings.DecimalSeparator.toStdString()} {
  setObjectName(QStringLiteral("Form1"));
  SetCaption(QStringLiteral("Расхождение с целью в море"));
  SetClientSize(339, 480);
  OnCreate = [this](QObject* sender) { FormCreate(sender); };

  // Each row from its left edge; the x of a control is the sum of the widths before it.
  Panel1 = new TPanel(this, QStringLiteral("Panel1"), kRowHeight);
  TimeEdit1 = AddLeft<TTimeEdit>(Panel1, "TimeEdit1", 57);
  Label1 = AddLabel(Panel1, "Label1", 57, QStringLiteral("Пеленг1"));
  Edit1 = AddEdit(Panel1, "Edit1", 48, QStringLiteral("30"));
  Label2 = AddLabel(Panel1, "Label2", 72, QStringLiteral("Дистанция1"));
  Edit2 = AddEdit(Panel1, "Edit2", 48, QStringLiteral("100"));

  Panel2 = new TPanel(this, QStringLiteral("Panel2"), kRowHeight);
  TimeEdit2 = AddLeft<TTimeEdit>(Panel2, "TimeEdit2", 57);
  Label3 = AddLabel(Panel2, "Label3", 57, QStringLiteral("Пеленг2"));
  Edit3 = AddEdit(Panel2, "Edit3", 48, QStringLiteral("28"));
  Label4 = AddLabel(Panel2, "Label4", 72, QStringLiteral("Дистанция2"));
  Edit4 = AddEdit(Panel2, "Edit4", 48, QStringLiteral("98"));

  Panel3 = new TPanel(this, QStringLiteral("Panel3"), kRowHeight);
  Label5 = AddLabel(Panel3, "Label5", 65, QStringLiteral("Курс мой"));
  Edit5 = AddEdit(Panel3, "Edit5", 48, QStringLiteral("45"));
  Label6 = AddLabel(Panel3, "Label6", 72, QStringLiteral("Скорость"));
  Edit6 = AddEdit(Panel3, "Edit6", 48, QStringLiteral("13"));

  Panel7 = new TPanel(this, QStringLiteral("Panel7"), kRowHeight);
  Label15 = AddLabel(Panel7, "Label15", 89, QStringLiteral("Дистанция расхождения"));
  Edit7 = AddEdit(Panel7, "Edit7", 40, QStringLiteral("20"));

  Panel4 = new TPanel(this, QStringLiteral("Panel4"), kRowHeight);
  Button1 = new TButton(Panel4, QStringLiteral("Button1"));
  Panel4->AddClient(Button1);
  Button1->setText(QStringLiteral("Расчёт"));
  Button1->OnClick = [this](QObject* sender) { Button1Click(sender); };

  Panel8 = new TPanel(this, QStringLiteral("Panel8"), kRowHeight);
  Label16 = AddLabel(Panel8, "Label16", 65, QStringLiteral("Изменить курс"));
  Label17 = AddResult(Panel8, "Label17", 48);
  Label18 = AddResult(Panel8, "Label18", 48);
  Label19 = AddLabel(Panel8, "Label19", 64, QStringLiteral("Изменить скорость"));
  Label20 = AddResult(Panel8, "Label20", 48);
  Label21 = AddResult(Panel8, "Label21", 48);

  Panel6 = new TPanel(this, QStringLiteral("Panel6"), kRowHeight);
  Label11 = AddLabel(Panel6, "Label11", 89, QStringLiteral("Дистанция расхождения"));
  Label12 = AddResult(Panel6, "Label12", 56);
  Label13 = AddLabel(Panel6, "Label13", 80, QStringLiteral("По пеленгу"));
  Label14 = AddResult(Panel6, "Label14", 64);

  Panel5 = new TPanel(this, QStringLiteral("Panel5"), kRowHeight);
  Label7 = AddLabel(Panel5, "Label7", 73, QStringLiteral("Курс цели"));
  Label8 = AddResult(Panel5, "Label8", 72);
  Label9 = AddLabel(Panel5, "Label9", 72, QStringLiteral("Скорость цели"));
  Label10 = AddResult(Panel5, "Label10", 56);

  // Four rows from the top, four down to the bottom; between them, y 192 to 288 at the
  // window's own size, the window stays empty.
  SetRows({Panel1, Panel2, Panel3, Panel7}, {Panel4, Panel8, Panel6, Panel5});
  SetTabOrder({Edit3, Edit4, TimeEdit2, Edit1, Edit2, TimeEdit1, Edit5, Edit6, Button1, Edit7});

  // Up and down buttons on both time fields where the widest time of the regional settings fits
  // beside them, on neither where it does not, so that the two look alike.
  const bool buttons = TimeEdit1->TimeFitsBesideButtons();
  TimeEdit1->SetButtons(buttons);
  TimeEdit2->SetButtons(buttons);

  // Both observation times read 16:39 until FormCreate sets them from the clock.
  TimeEdit1->SetTime(EncodeTime(16, 39));
  TimeEdit2->SetTime(EncodeTime(16, 39));

  // What a screen reader calls each field: the caption beside it, its buddy, read once with the
  // field. A time field has no caption of its own.
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Label3->setBuddy(Edit3);
  Label4->setBuddy(Edit4);
  Label5->setBuddy(Edit5);
  Label6->setBuddy(Edit6);
  Label15->setBuddy(Edit7);
  TimeEdit1->setAccessibleName(QStringLiteral("Время1"));
  TimeEdit2->setAccessibleName(QStringLiteral("Время2"));
  // A result is read by its caption and its number in one name ("Курс цели 16"), and the
  // second of a pair says that it is the second.
  Label8->setAccessibleName(Label7->text());
  Label10->setAccessibleName(Label9->text());
  Label12->setAccessibleName(Label11->text());
  Label14->setAccessibleName(Label13->text());
  Label17->setAccessibleName(QStringLiteral("Изменить курс, первый вариант"));
  Label18->setAccessibleName(QStringLiteral("Изменить курс, второй вариант"));
  Label20->setAccessibleName(QStringLiteral("Изменить скорость, первый вариант"));
  Label21->setAccessibleName(QStringLiteral("Изменить скорость, второй вариант"));
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  Form1View view(*this);
  try {
    plot::click(view, number_format_);
  } catch (const plot::conversion_error&) {
    // The message again around the field's own text: the UTF-8 copy the calculation read holds
    // no unpaired surrogate, and what() ends at a U+0000.
    throw Exception(
        u'\'' + view.LastText() +
        QString::fromUtf8(plot::conversion_error::message_end.data(),
                          static_cast<qsizetype>(plot::conversion_error::message_end.size())));
  }
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  TimeEdit1->SetTime(clock_());
  TimeEdit2->SetTime(clock_());
  TimeEdit2->SetTime(TimeEdit2->Time() + EncodeTime(0, 2));
}
