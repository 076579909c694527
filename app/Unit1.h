// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "platform/TButton.h"
#include "platform/TClock.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TTimeEdit.h"
#include "plot/number_format.h"

// The main window: two observations of the target (bearing, distance, time), the own course
// and speed, the passing distance wanted, the calculate button and the eight results.
class TForm1 : public TForm {
  Q_OBJECT

 public:
  // clock gives the observation times FormCreate writes; tests hand in their own.
  explicit TForm1(TClock clock = CurrentTime, QWidget* owner = nullptr);

  // The controls, owned by the window, with each one's caption or what it holds (the defaults'
  // values and results in brackets). Rows from the top: Panel1, Panel2, Panel3, Panel7 above
  // Panel4 (the button), Panel8, Panel6, Panel5 below it.
  TPanel* Panel1;        // row 1: the first observation
  TLabel* Label1;        // «Пеленг1», caption of Edit1
  TEdit* Edit1;          // bearing at the first observation, degrees (30)
  TLabel* Label2;        // «Дистанция1», caption of Edit2
  TEdit* Edit2;          // distance at the first observation, cables (100)
  TPanel* Panel2;        // row 2: the second observation
  TLabel* Label3;        // «Пеленг2», caption of Edit3
  TEdit* Edit3;          // bearing at the second observation, degrees (28)
  TLabel* Label4;        // «Дистанция2», caption of Edit4
  TEdit* Edit4;          // distance at the second observation, cables (98)
  TPanel* Panel3;        // row 3: the own ship
  TLabel* Label5;        // «Курс мой», caption of Edit5
  TEdit* Edit5;          // own course, degrees (45)
  TLabel* Label6;        // «Скорость», caption of Edit6
  TEdit* Edit6;          // own speed, knots (13)
  TPanel* Panel4;        // row 5: the calculate button
  TButton* Button1;      // «Расчёт»: Button1Click
  TPanel* Panel5;        // row 8: the target's course and speed
  TLabel* Label7;        // «Курс цели», caption of Label8
  TLabel* Label8;        // result: the target's course, degrees (16)
  TLabel* Label9;        // «Скорость цели», caption of Label10
  TLabel* Label10;       // result: the target's speed, knots (10)
  TTimeEdit* TimeEdit1;  // time of the first observation, row 1 (accessible name «Время1»)
  TTimeEdit* TimeEdit2;  // time of the second observation, row 2 («Время2»)
  TPanel* Panel6;        // row 7: where the vessels pass
  TLabel* Label11;       // «Дистанция расхождения», caption of Label12
  TLabel* Label12;       // result: the passing distance, cables (9)
  TLabel* Label13;       // «По пеленгу», caption of Label14
  TLabel* Label14;       // result: the bearing at which they pass, degrees (44)
  TPanel* Panel7;        // row 4: the passing distance wanted
  TLabel* Label15;       // «Дистанция расхождения», caption of Edit7
  TEdit* Edit7;          // the passing distance wanted, cables (20)
  TPanel* Panel8;        // row 6: the own courses and speeds that give it
  TLabel* Label16;       // «Изменить курс», caption of Label17 and Label18
  TLabel* Label17;       // result: the first own course, degrees (-36)
  TLabel* Label18;       // result: the second own course, degrees (126)
  TLabel* Label19;       // «Изменить скорость», caption of Label20 and Label21
  TLabel* Label20;       // result: the first own speed, knots (11)
  TLabel* Label21;       // result: the second own speed, knots (15)

  // Reads the fields, computes, writes the result labels. Throws Exception, with the message
  // of plot::conversion_error around the field's text as the field holds it, for the first
  // field that is not a number; the labels written before it keep their new texts.
  void Button1Click(QObject* Sender);
  // Sets the observation times: the first to the current minute, the second two minutes on.
  void FormCreate(QObject* Sender);

 private:
  TClock clock_;
  // The decimal separator of the regional settings, as they were read at start.
  plot::number_format number_format_;
};

// The one main window, from Application->Run() until the end of the program.
extern TForm1* Form1;
