// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

// POSIX leaves the declaration of environ to the program.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Both arrays point into the caller's strings, which must outlive the call, and end in the null
// pointer that marks their length. arguments needs at least one entry, the program; a name without
// a slash is looked up in PATH.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& env) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : env) {
    envp.push_back(const_cast<char*>(variable.c_str()));
  }
  envp.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp returns the error number instead of setting errno, so that value goes to
  // strerror.
  const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data());
  if (error != 0) {
    throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(error));
  }
  return pid;
}

// This process's environment with the display set and QT_QPA_PLATFORM dropped.
std::vector<std::string> ChildEnvironment(const std::string& display) {
  std::vector<std::string> env;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    // rfind at position 0 is a prefix test. The "=" in it spares longer names that merely begin
    // alike, and dropping the old DISPLAY keeps the variable from appearing twice.
    if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0) {
      env.push_back(entry);
    }
  }
  env.push_back("DISPLAY=" + display);
  return env;
}

// Kills pid and returns its peak resident memory in KiB.
long KillAndCollect(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  // Waiting also reaps the child, so no zombie stays behind, and gives the usage of this child
  // alone. A wait interrupted by a signal is repeated.
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  return usage.ru_maxrss;
}

}  // namespace

XServer::XServer(const std::string& xvfb) {
  int fds[2];
  if (pipe(fds) != 0) {
    throw std::runtime_error("pipe failed");
  }
  // Xvfb writes its display number to the descriptor once it takes connections. Without
  // -noreset it would reset, refusing connections for a while, each time its last client goes.
  pid_ = Spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                "-nolisten", "tcp", "-noreset"},
               ChildEnvironment(""));
  // With our copy of the write end closed, an Xvfb that exits early ends the pipe and the read at
  // once; otherwise the loop would sit out its timeout.
  close(fds[1]);
  std::string number;
  char c = 0;
  pollfd ready{fds[0], POLLIN, 0};
  // The 20 s limit applies to each byte, not to the whole number. "99" and a newline make the
  // display ":99".
  while (poll(&ready, 1, 20'000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    // The destructor does not run for a constructor that throws, so the child is ended here.
    KillAndCollect(pid_);
    pid_ = -1;
    throw std::runtime_error("Xvfb did not start");
  }
  display_ = ":" + number;
}

XServer::~XServer() {
  // kill with a pid of -1 would signal every process it may reach, hence the guard.
  if (pid_ > 0) {
    KillAndCollect(pid_);
  }
}

StartupSample StartUntilMapped(const std::vector<std::string>& command, const XServer& server) {
  xcb_connection_t* connection = xcb_connect(server.display().c_str(), nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    throw std::runtime_error("cannot connect to " + server.display());
  }
  // Every window created or mapped as a child of the root is reported to us.
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  // Asked for before the program starts, so that its first map cannot be missed.
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  // The reply comes only after the server has handled the requests before it, so the event mask is
  // in force when the clock starts.
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(command, ChildEnvironment(server.display()));
  bool mapped = false;
  const Clock::time_point deadline = start + std::chrono::seconds(20);
  pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (!mapped && Clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      // The mask strips the bit that marks events sent by other clients. Windows with
      // override_redirect, such as menus and tooltips, do not count.
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
          reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect == 0) {
        mapped = true;
      }
      free(event);
      if (mapped) {
        break;
      }
    }
    if (!mapped) {
      // Reached only with xcb's own queue drained, since events already read into it would not
      // wake poll. The 100 ms limit lets the deadline be checked again.
      poll(&events, 1, 100);
    }
  }
  // Taken before the disconnect and the kill, so that neither counts as start-up.
  const Clock::time_point end = Clock::now();
  xcb_disconnect(connection);
  StartupSample sample;
  // Done before the check below, so that the program is also ended when no window came.
  sample.peak_rss_kib = KillAndCollect(pid);
  if (!mapped) {
    throw std::runtime_error(command.front() + " showed no window within 20 s");
  }
  sample.seconds = std::chrono::duration<double>(end - start).count();
  return sample;
}
