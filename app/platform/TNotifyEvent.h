#pragma once

#include <functional>

class QObject;

// An event handler: called with the control the event happened to. An empty one does nothing.
using TNotifyEvent = std::function<void(QObject* Sender)>;
