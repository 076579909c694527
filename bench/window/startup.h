// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

// Start-up of a program to its window on the screen, measured from outside the program: the
// program is started on a private X server and the clock stops when the server maps its first
// top-level window. No window manager runs, so that map is the program's own doing.

// One start.
struct StartupSample {
  double seconds = 0;     // from just before the start to the window's map
  long peak_rss_kib = 0;  // the program's peak resident memory by then
};

// A private X server (Xvfb on a free display) for as long as the object lives.
class XServer {
 public:
  // Throws std::runtime_error when the server does not start.
  explicit XServer(const std::string& xvfb);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Starts command (the program, then its arguments) on server's display (the environment passed on,
// but for QT_QPA_PLATFORM, which is dropped so that the program uses the X server), waits until its
// first top-level window is mapped, then kills it and collects its peak memory. Throws
// std::runtime_error when the program fails to start or shows no window within 20 s.
StartupSample StartUntilMapped(const std::vector<std::string>& command, const XServer& server);
