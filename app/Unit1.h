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

  // The controls, owned by the window.
  TPanel* Panel1;
  TLabel* Label1;
  TEdit* Edit1;
  TLabel* Label2;
  TEdit* Edit2;
  TPanel* Panel2;
  TLabel* Label3;
  TEdit* Edit3;
  TLabel* Label4;
  TEdit* Edit4;
  TPanel* Panel3;
  TLabel* Label5;
  TEdit* Edit5;
  TLabel* Label6;
  TEdit* Edit6;
  TPanel* Panel4;
  TButton* Button1;
  TPanel* Panel5;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TTimeEdit* TimeEdit1;
  TTimeEdit* TimeEdit2;
  TPanel* Panel6;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label13;
  TLabel* Label14;
  TPanel* Panel7;
  TLabel* Label15;
  TEdit* Edit7;
  TPanel* Panel8;
  TLabel* Label16;
  TLabel* Label17;
  TLabel* Label18;
  TLabel* Label19;
  TLabel* Label20;
  TLabel* Label21;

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
