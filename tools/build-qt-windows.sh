#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows once: qtbase (Core, Gui, Widgets, Test; static, Release; the
# windows and offscreen platform plugins) cross-compiled with MinGW-w64 from Debian's own
# qt6-base source of the same version as the installed host Qt, whose tools (moc, rcc, uic)
# serve as the host side of the cross build.
#
# The result goes to a cache folder outside the repository keyed by that version,
#   ${XDG_CACHE_HOME:-$HOME/.cache}/passplot/qt-<version>-mingw64
# and a later run that finds it complete (its stamp file) does nothing. The last line printed
# is the folder, so that callers can take it with $(...) | tail -n 1.
#
# Usage: tools/build-qt-windows.sh [--jobs N]
# PASSPLOT_QT_KEEP_BUILD=1 keeps the build tree (several GiB) after a successful install.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = --jobs ] && [ -n "${2:-}" ]; then
  jobs=$2
fi

log() { printf '== [%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

# The host Qt decides the version: its moc and rcc must match the sources they serve.
if ! version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) || [ -z "$version" ]; then
  log "Installing the host Qt with what building the program needs"
  bash "$repo/tools/install-packages.sh" run
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/passplot
prefix=$cache/qt-$version-mingw64
stamp=$prefix/.passplot-complete
# How Qt is built here, as its stamp records it: a Qt built another way is built again.
#   2: no build folder in the libraries (-ffile-prefix-map), and the same install prefix compiled
#      in for everyone (/opt/passplot-qt-<version>, installed through DESTDIR into the cache), so
#      that a program built with it has the same bytes whoever builds it, wherever.
#   3: only the features the program and its tests use (the list below), -Os, and only the
#      libraries and plugins that something links.
recipe=3
fixed_prefix=/opt/passplot-qt-$version
third_party=$prefix/share/passplot/qt-third-party.json
built_here() { [ -f "$stamp" ] && grep -qx "recipe $recipe" "$stamp"; }
if built_here && [ -f "$third_party" ]; then
  log "Qt $version for Windows is already built: $prefix"
  echo "$prefix"
  exit 0
fi

# Fetches Debian's qt6-base source of $version into $src, unless it is there.
fetch_source() {
  if [ -f "$src/CMakeLists.txt" ]; then
    return
  fi
  log "Fetching the source: apt-get source qt6-base=$version"
  rm -rf "$work/src-download"
  mkdir -p "$work/src-download"
  (cd "$work/src-download" && apt-get source --only-source "qt6-base=$version")
  unpacked=$(find "$work/src-download" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' -o \
    -mindepth 1 -maxdepth 1 -type d -name 'qt6-base*' | head -n 1)
  [ -n "$unpacked" ] || { echo "apt-get source left no source folder" >&2; exit 1; }
  rm -rf "$src"
  mv "$unpacked" "$src"
  rm -rf "$work/src-download"
}

# The third-party code of Qt's source, with the object files that carry it, beside the built Qt
# (tools/qt-third-party.py; the release's SBOM reads it).
write_third_party() {
  mkdir -p "$(dirname "$third_party")"
  python3 "$repo/tools/qt-third-party.py" "$src" "$third_party"
}

start=$(date +%s)
work=$cache/qt-$version-mingw64-build
if built_here; then
  log "Qt $version for Windows is built, without its third-party list: writing the list"
elif [ -f "$stamp" ]; then
  log "Qt $version for Windows in $prefix was built another way: building it again (work folder $work, $jobs jobs)"
else
  log "Building Qt $version for Windows into $prefix (work folder $work, $jobs jobs)"
fi

# shellcheck source=tools/deb-src.sh
source "$repo/tools/deb-src.sh"
ensure_deb_src
# The compiler, the source unpacker and the generator.
bash "$repo/tools/install-packages.sh" windows-qt

# Debian's source of exactly the installed version, with Debian's patches applied.
mkdir -p "$work"
upstream=${version#*:}
upstream=${upstream%-*}
src=$work/qt6-base-${upstream}
fetch_source
if built_here; then
  write_third_party
  rm -rf "$work"
  log "Qt $version for Windows: $third_party written"
  echo "$prefix"
  exit 0
fi
# Configure: static, Release, only the modules and features the program and its tests use.
# - Host tools from Debian's host Qt (QT_HOST_PATH).
# - The project's MinGW toolchain file (posix threads, static runtime); its wine emulator is
#   not wanted here, Qt's build runs only host tools.
# - Debian's source leaves out src/3rdparty/wintab, hence no tablet events.
# - The windows platform plugin of this version needs OpenGL; MinGW has opengl32. It needs the
#   direct2d feature on as well (Qt's default): Gui builds its DirectWrite font database only
#   with it, and the plugin refers to that database whenever DirectWrite 3 is found. The direct2d
#   platform plugin itself (direct2d1_1) is not wanted.
# - Third-party libraries from Qt's own copies, so the result depends on nothing else.
# - -Os (optimize_size). A static Qt already puts every function and datum in a section of its
#   own and hands --gc-sections to what links it (gc_binaries, on by default).
#
# What the program and its tests use, and so what stays on: the window's widgets (QWidget,
# QLabel, QLineEdit, QPushButton, QTimeEdit with its calendar and spin box, the context menu),
# QMessageBox, the accessibility bridge, gestures (tap and hold), the windows and offscreen
# platform plugins with the windows and windowsvista styles, Fusion (the offscreen default),
# FreeType and HarfBuzz for text, PNG and XPM for the styles' pixmaps, QCommandLineParser and
# Qt Test. Some more stay on because this version of Qt compiles them in whatever its features
# say: the main window's tool and menu bars (Widgets' compat/removed_api.cpp), the text edit
# and the input dialog with its combo box and stacked widget (included by the windowsvista
# style's precompiled header), the tree view, the tab bar and tab widget, the command link
# button and the progress bar (used by that style). Everything below is a feature nothing of
# ours reaches.
off_features=(
  # Modules.
  sql network dbus printsupport concurrent xml vulkan
  # Core: inter-process and file machinery, the MIME database, calendars, tracing.
  sharedmemory systemsemaphore filesystemwatcher mimetype
  jalalicalendar islamiccivilcalendar hijricalendar
  transposeproxymodel concatenatetablesproxymodel identityproxymodel sortfilterproxymodel
  # Gui: documents, image formats and desktop integration the program has none of.
  textmarkdownreader textmarkdownwriter textodfwriter movie picture pdf imageformat_ppm
  desktopservices sessionmanager systemtrayicon whatsthis undocommand undostack undogroup
  filesystemmodel tabletevent
  # Image format plugins: the icon is the exe's resource, not a file Qt reads.
  imageformatplugin gif ico jpeg
  # Widgets: every dialog but the message box, every view but the calendar's table, and the
  # widgets of main windows, documents and graphics scenes.
  colordialog filedialog fontdialog progressdialog errormessage wizard
  graphicsview graphicseffect mdiarea dockwidget statusbar
  sizegrip splitter splashscreen toolbox
  textbrowser syntaxhighlighter fontcombobox completer fscompleter
  treewidget listwidget tablewidget columnview undoview datawidgetmapper
  keysequenceedit lcdnumber dial scroller statustip
  style-stylesheet
  # The direct2d platform plugin.
  direct2d1_1
)
# From Qt 6.7 the Windows style plugin, which the program links, holds the Windows 11 style,
# which uses QGraphicsDropShadowEffect and QApplication::styleSheet() whatever the features say:
# graphics effects, the graphics view they need, and style sheets stay on there.
if grep -qs QGraphicsDropShadowEffect "$src/src/plugins/styles/modernwindows/qwindows11style.cpp"; then
  kept=()
  for feature in "${off_features[@]}"; do
    case $feature in graphicsview | graphicseffect | style-stylesheet) ;; *) kept+=("$feature") ;; esac
  done
  off_features=("${kept[@]}")
fi
feature_args=()
for feature in "${off_features[@]}"; do
  feature_args+=("-DFEATURE_${feature//-/_}=OFF")
done
build=$work/build
qt_flags="-ffile-prefix-map=$src=/qtbase -ffile-prefix-map=$build=/qtbase-build"
log "Configuring"
# Qt 6.8 writes a bill of materials of everything it configured as it installs, which fails for
# the libraries left unbuilt here; the program's own bill names Qt's third-party code
# (write_third_party). Qt 6.4 has no such step and ignores the setting.
# A build folder left by an interrupted run is reused for its objects, never for its settings;
# and not at all when its features were others: moc's output for a class that was configured
# out is not made again when the class comes back.
if [ "$(cat "$work/features" 2>/dev/null)" != "${feature_args[*]}" ]; then
  rm -rf "$build"
fi
mkdir -p "$build"
printf '%s\n' "${feature_args[*]}" >"$work/features"
rm -f "$build/CMakeCache.txt"
configure_start=$(date +%s)
cmake -S "$src" -B "$build" -G Ninja \
  --toolchain "$repo/cmake/toolchain-mingw64.cmake" -DPASSPLOT_WINE=OFF \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_INSTALL_PREFIX="$fixed_prefix" \
  -DCMAKE_C_FLAGS="$qt_flags" -DCMAKE_CXX_FLAGS="$qt_flags" \
  -DFEATURE_optimize_size=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON "${feature_args[@]}" \
  -DFEATURE_opengl=ON -DINPUT_opengl=desktop \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF \
  -DQT_GENERATE_SBOM=OFF \
  >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  echo "Configuring Qt failed; the whole log is $work/configure.log" >&2
  exit 1
}
log "Configured in $(($(date +%s) - configure_start)) s (log: $work/configure.log)"
grep -E 'Qt Gui|Qt Widgets|Windows|OpenGL|FreeType|HarfBuzz|PNG|PCRE2|zlib|Offscreen' \
  "$build/config.summary" 2>/dev/null | head -n 40 >&2 || true

# Only the libraries and plugins that the program and its tests link, with their resources and
# plugin initialisers; the rest that Qt configures (OpenGLWidgets, the minimal platform plugin,
# the framebuffer and device discovery helpers of Linux's plugins) is neither built nor installed.
# The names are taken from the configured build, because they differ between Qt versions: the
# number of each library's resource targets, and the Windows style plugin (QWindowsVistaStylePlugin
# in Qt 6.4, QModernWindowsStylePlugin from Qt 6.7).
wanted='EntryPointImplementation|Core|Gui|OpenGL|Widgets|Test|QOffscreenIntegrationPlugin'
wanted+='|QWindowsIntegrationPlugin|QWindowsVistaStylePlugin|QModernWindowsStylePlugin'
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_]*\): .*/\1/p' |
  grep -E "^($wanted)(_init|_resources_[0-9]+)?\$" | sort -u)
for needed in EntryPointImplementation Core Gui OpenGL Widgets Test QOffscreenIntegrationPlugin \
  QWindowsIntegrationPlugin; do
  printf '%s\n' "${targets[@]}" | grep -qx "$needed" ||
    { echo "Qt's configured build has no target $needed" >&2; exit 1; }
done
printf '%s\n' "${targets[@]}" | grep -qE '^Q(WindowsVista|ModernWindows)StylePlugin$' ||
  { echo "Qt's configured build has no Windows style plugin" >&2; exit 1; }
# (And from Qt 6.7 the examples' icon library, src/assets/icons.)
not_built=(src/openglwidgets src/plugins/platforms/minimal src/platformsupport/devicediscovery
  src/platformsupport/fbconvenience src/assets/icons)

# Build with progress: ninja's [n/total] lines, one in fifty shown.
log "Building ${targets[*]} (log: $work/build.log)"
build_start=$(date +%s)
set +e
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}" 2>&1 | tee "$work/build.log" |
  awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), a, "/"); n = a[1] + 0;
         if (n % 50 == 0 || n == a[2] + 0) { printf "   %s\n", $1; fflush() } }
       /error:|FAILED:/ { print; fflush() }' >&2
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  grep -E -A5 'FAILED:|error:' "$work/build.log" | head -n 60 >&2
  echo "Building Qt failed; the whole log is $work/build.log" >&2
  exit 1
fi
log "Built in $(($(date +%s) - build_start)) s"

log "Installing into $prefix"
for dir in "${not_built[@]}"; do
  if [ -d "$build/$dir" ]; then
    : >"$build/$dir/cmake_install.cmake"
  fi
done
rm -rf "$work/destdir"
DESTDIR=$work/destdir cmake --install "$build" >"$work/install.log" 2>&1 || {
  tail -n 20 "$work/install.log" >&2
  exit 1
}
rm -rf "$prefix"
mv "$work/destdir$fixed_prefix" "$prefix"
write_third_party
seconds=$(($(date +%s) - start))
printf 'Qt %s for x86_64-w64-mingw32, built in %d s on %s jobs\nrecipe %s\n' "$version" "$seconds" \
  "$jobs" "$recipe" \
  >"$stamp"
if [ "${PASSPLOT_QT_KEEP_BUILD:-0}" != 1 ]; then
  rm -rf "$work"
fi
log "Qt $version for Windows ready in $((seconds / 60)) min $((seconds % 60)) s: $prefix"
echo "$prefix"
