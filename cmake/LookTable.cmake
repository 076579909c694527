# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's look for app/, made from web/look.json (the palettes' names and colours, the text
# sizes), from which the page is made too (web/look.py): each colour is written once, there.

# passplot_look_table(<json> <header>): writes <header>, a C++ header of the look's tables in the
# namespace passplot_look, and configures again whenever <json> changes.
function(passplot_look_table json header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json})
  file(READ ${json} look)

  string(JSON palette_count LENGTH "${look}" palettes)
  math(EXPR last "${palette_count} - 1")
  set(names "")
  foreach(index RANGE ${last})
    string(JSON name GET "${look}" palettes ${index} name)
    string(JSON label GET "${look}" palettes ${index} label)
    string(APPEND names "    {u\"${name}\", u\"&${label}\"},\n")
  endforeach()

  string(JSON role_count LENGTH "${look}" windowRoles roles)
  math(EXPR last "${role_count} - 1")
  set(roles "")
  foreach(index RANGE ${last})
    string(JSON role GET "${look}" windowRoles roles ${index} role)
    string(JSON dusk GET "${look}" windowRoles roles ${index} dusk)
    string(JSON night GET "${look}" windowRoles roles ${index} night)
    string(REPLACE "#" "0x" dusk "${dusk}")
    string(REPLACE "#" "0x" night "${night}")
    string(APPEND roles "    {QPalette::${role}, ${dusk}, ${night}},\n")
  endforeach()
  string(JSON dusk GET "${look}" windowRoles disabledText dusk)
  string(JSON night GET "${look}" windowRoles disabledText night)
  string(REPLACE "#" "0x" dusk "${dusk}")
  string(REPLACE "#" "0x" night "${night}")
  set(disabled "{QPalette::NoRole, ${dusk}, ${night}}")

  string(JSON size_count LENGTH "${look}" textSizes twelfths)
  math(EXPR last "${size_count} - 1")
  set(sizes "")
  foreach(index RANGE ${last})
    string(JSON size GET "${look}" textSizes twelfths ${index})
    list(APPEND sizes ${size})
  endforeach()
  list(JOIN sizes ", " sizes)

  file(CONFIGURE OUTPUT ${header} @ONLY CONTENT [=[
// Made by cmake/LookTable.cmake from web/look.json, where the look is written: edit that.
#pragma once

#include <array>

#include <QPalette>
#include <QRgb>

namespace passplot_look {

// A palette's name on the command line and its caption in the context menu, in the menu's order.
struct PaletteNames {
  const char16_t* name;
  const char16_t* caption;
};
inline constexpr std::array<PaletteNames, @palette_count@> kPaletteNames = {{
@names@}};

// The colours of a QPalette role at dusk and at night.
struct RoleColors {
  QPalette::ColorRole role;
  QRgb dusk;
  QRgb night;
};
inline constexpr std::array<RoleColors, @role_count@> kRoles = {{
@roles@}};
// The texts of a disabled control.
inline constexpr RoleColors kDisabledText = @disabled@;

// The sizes a text is tried in, largest first, in twelfths of its font's size.
inline constexpr std::array<int, @size_count@> kTextTwelfths = {@sizes@};

}  // namespace passplot_look
]=])
endfunction()
