# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tools a session of the accessibility bus needs (a11y_session.py): dbus-run-session, Xvfb
# and xdotool, Debian's python3 with pyatspi, and the AT-SPI bus launcher and registry. Sets
# passplot_at_spi_session_found when D-Bus, pyatspi and AT-SPI are all there, and
# passplot_at_spi_missing to the reason a test is left out when they are not. Included by
# tests/a11y/ and tests/wayland/, whose tests both run in such a session.
find_program(PASSPLOT_DBUS_RUN_SESSION dbus-run-session)
find_program(PASSPLOT_XVFB Xvfb)
find_program(PASSPLOT_XDOTOOL xdotool)
# Debian's own interpreter, which has python3-pyatspi, before any other python3 on the PATH.
find_program(PASSPLOT_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(PASSPLOT_SYSTEM_PYTHON3 python3)
set(PASSPLOT_AT_SPI_LIBEXEC /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd)

set(passplot_pyatspi_found FALSE)
if(PASSPLOT_SYSTEM_PYTHON3)
  execute_process(COMMAND ${PASSPLOT_SYSTEM_PYTHON3} -c "import gi, pyatspi"
    RESULT_VARIABLE passplot_pyatspi_result OUTPUT_QUIET ERROR_QUIET)
  if(passplot_pyatspi_result EQUAL 0)
    set(passplot_pyatspi_found TRUE)
  endif()
endif()
set(passplot_at_spi_found TRUE)
foreach(program IN LISTS PASSPLOT_AT_SPI_LIBEXEC)
  if(NOT EXISTS ${program})
    set(passplot_at_spi_found FALSE)
  endif()
endforeach()

set(passplot_at_spi_session_found FALSE)
set(passplot_at_spi_missing "dbus-run-session, at-spi2-core or python3-pyatspi missing")
if(PASSPLOT_DBUS_RUN_SESSION AND passplot_pyatspi_found AND passplot_at_spi_found)
  set(passplot_at_spi_session_found TRUE)
endif()
