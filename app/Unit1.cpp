#include "Unit1.h"

#include <string>
#include <string_view>
#include <utility>

#include <QRect>
#include <QString>

#include "platform/Exception.h"
#include "platform/TFormatSettings.h"
#include "plot/click.h"
#include "plot/conversion_error.h"

TForm1* Form1 = nullptr;

namespace {

using enum TAlignLayout;

constexpr int kPanelHeight = 48;

// A control of the window definition: created in parent with its name, alignment, design
// bounds and place in the Tab order. Aligned controls keep their design position only to keep
// their order on their edge.
template <class T>
T* Define(QWidget* parent, const char* name, TAlignLayout align, QRect bounds, int tab_order = 0) {
  auto* control = new T(parent, QString::fromLatin1(name));
  control->Align = align;
  control->setGeometry(bounds);
  control->TabOrder = tab_order;
  return control;
}

// A panel of the window, full width, at y on its edge.
TPanel* DefinePanel(QWidget* form, const char* name, TAlignLayout edge, int y, int tab_order) {
  return Define<TPanel>(form, name, edge, QRect(0, y, form->width(), kPanelHeight), tab_order);
}

// A control at x inside its panel, the full panel height.
template <class T>
T* DefineIn(TPanel* panel, const char* name, int x, int width, int tab_order = 0) {
  return Define<T>(panel, name, Left, QRect(x, 0, width, kPanelHeight), tab_order);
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
      Clock(std::move(clock)),
      NumberFormat{FormatSettings.DecimalSeparator.toStdString()} {
  setObjectName(QStringLiteral("Form1"));
  SetCaption(QStringLiteral("Расхождение с целью в море"));
  SetClientSize(339, 480);
  OnCreate = [this](QObject* sender) { FormCreate(sender); };

  // Top edge, from the top: Panel1, Panel2, Panel3, Panel7. Bottom edge, from the bottom:
  // Panel5, Panel6, Panel8, Panel4. Between them, y 192 to 288, the window stays empty.
  Panel1 = DefinePanel(this, "Panel1", Top, 0, 1);
  Label1 = DefineIn<TLabel>(Panel1, "Label1", 57, 57);
  Label1->setText(QStringLiteral("Пеленг1"));
  Edit1 = DefineIn<TEdit>(Panel1, "Edit1", 114, 48, 1);
  Edit1->setText(QStringLiteral("30"));
  Label2 = DefineIn<TLabel>(Panel1, "Label2", 162, 72);
  Label2->setText(QStringLiteral("Дистанция1"));
  Edit2 = DefineIn<TEdit>(Panel1, "Edit2", 234, 48, 3);
  Edit2->setText(QStringLiteral("100"));

  Panel2 = DefinePanel(this, "Panel2", Top, 48, 0);
  Label3 = DefineIn<TLabel>(Panel2, "Label3", 57, 57);
  Label3->setText(QStringLiteral("Пеленг2"));
  Edit3 = DefineIn<TEdit>(Panel2, "Edit3", 114, 48, 2);
  Edit3->setText(QStringLiteral("28"));
  Label4 = DefineIn<TLabel>(Panel2, "Label4", 162, 72);
  Label4->setText(QStringLiteral("Дистанция2"));
  Edit4 = DefineIn<TEdit>(Panel2, "Edit4", 234, 48, 4);
  Edit4->setText(QStringLiteral("98"));

  Panel3 = DefinePanel(this, "Panel3", Top, 96, 2);
  Label5 = DefineIn<TLabel>(Panel3, "Label5", 0, 65);
  Label5->setText(QStringLiteral("Курс мой"));
  Edit5 = DefineIn<TEdit>(Panel3, "Edit5", 65, 48, 1);
  Edit5->setText(QStringLiteral("45"));
  Label6 = DefineIn<TLabel>(Panel3, "Label6", 113, 72);
  Label6->setText(QStringLiteral("Скорость"));
  Edit6 = DefineIn<TEdit>(Panel3, "Edit6", 185, 48, 3);
  Edit6->setText(QStringLiteral("13"));

  Panel4 = DefinePanel(this, "Panel4", Bottom, 288, 3);
  Button1 = Define<TButton>(Panel4, "Button1", Client, QRect(0, 0, 339, kPanelHeight), 0);
  Button1->setText(QStringLiteral("Расчёт"));
  Button1->OnClick = [this](QObject* sender) { Button1Click(sender); };

  Panel5 = DefinePanel(this, "Panel5", Bottom, 432, 4);
  Label7 = DefineIn<TLabel>(Panel5, "Label7", 0, 73);
  Label7->setText(QStringLiteral("Курс цели"));
  Label8 = DefineIn<TLabel>(Panel5, "Label8", 73, 72);
  Label8->setText(QStringLiteral("Label8"));
  Label9 = DefineIn<TLabel>(Panel5, "Label9", 145, 72);
  Label9->setText(QStringLiteral("Скорость цели"));
  Label10 = DefineIn<TLabel>(Panel5, "Label10", 217, 56);
  Label10->setText(QStringLiteral("Label10"));

  // Both observation times read 16:39 until FormCreate sets them from the clock.
  TimeEdit1 = DefineIn<TTimeEdit>(Panel1, "TimeEdit1", 0, 57, 4);
  TimeEdit1->SetTime(EncodeTime(16, 39));
  TimeEdit2 = DefineIn<TTimeEdit>(Panel2, "TimeEdit2", 0, 57, 5);
  TimeEdit2->SetTime(EncodeTime(16, 39));

  Panel6 = DefinePanel(this, "Panel6", Bottom, 384, 5);
  Label11 = DefineIn<TLabel>(Panel6, "Label11", 0, 89);
  Label11->setText(QStringLiteral("Дистанция расхождения"));
  Label12 = DefineIn<TLabel>(Panel6, "Label12", 89, 56);
  Label12->setText(QStringLiteral("Label12"));
  Label13 = DefineIn<TLabel>(Panel6, "Label13", 145, 80);
  Label13->setText(QStringLiteral("По пеленгу"));
  Label14 = DefineIn<TLabel>(Panel6, "Label14", 225, 64);
  Label14->setText(QStringLiteral("Label14"));

  Panel7 = DefinePanel(this, "Panel7", Top, 144, 6);
  Label15 = DefineIn<TLabel>(Panel7, "Label15", 0, 89);
  Label15->setText(QStringLiteral("Дистанция расхождения"));
  Edit7 = DefineIn<TEdit>(Panel7, "Edit7", 89, 40, 1);
  Edit7->setText(QStringLiteral("20"));

  Panel8 = DefinePanel(this, "Panel8", Bottom, 336, 7);
  Label16 = DefineIn<TLabel>(Panel8, "Label16", 0, 65);
  Label16->setText(QStringLiteral("Изменить курс"));
  Label17 = DefineIn<TLabel>(Panel8, "Label17", 65, 48);
  Label17->setText(QStringLiteral("Label17"));
  Label18 = DefineIn<TLabel>(Panel8, "Label18", 113, 48);
  Label18->setText(QStringLiteral("Label18"));
  Label19 = DefineIn<TLabel>(Panel8, "Label19", 161, 64);
  Label19->setText(QStringLiteral("Изменить скорость"));
  Label20 = DefineIn<TLabel>(Panel8, "Label20", 225, 48);
  Label20->setText(QStringLiteral("Label20"));
  Label21 = DefineIn<TLabel>(Panel8, "Label21", 273, 48);
  Label21->setText(QStringLiteral("Label21"));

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
    plot::click(view, NumberFormat);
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
  TimeEdit1->SetTime(Clock());
  TimeEdit2->SetTime(Clock());
  TimeEdit2->SetTime(TimeEdit2->Time() + EncodeTime(0, 2));
}
