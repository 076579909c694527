// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

// An event handler: called with the control the event happened to. An empty one does nothing.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Runs handler, if any, with sender. An exception escaping it goes to the application's default
// error handler, which shows it over sender's window; so no exception unwinds through Qt's own
// frames, which are not built to carry one.
void Invoke(const TNotifyEvent& handler, QObject* sender);
