// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include <QPalette>
#include <QString>

// The window's colours for the light on the bridge: the day palette is the desktop's own look,
// style and colours as the desktop gives them; dusk is dark backgrounds with light texts; night
// is black with dim red texts, for eyes adapted to the dark. Every window of the program, the
// error box and the context menu included, takes the palette in force, and nothing else of
// them changes with it: not the layout, the texts or the numbers.
enum class TPalette { Day, Dusk, Night };

// The three in the order the context menu offers them.
inline constexpr std::array<TPalette, 3> AllPalettes = {TPalette::Day, TPalette::Dusk,
                                                        TPalette::Night};

// The name a command line gives: "day", "dusk", "night".
QString PaletteName(TPalette palette);
// The palette of a name, as PaletteName gives it (lower case only); std::nullopt for any other.
//   "night" -> Night   "Night" -> std::nullopt   "noon" -> std::nullopt
std::optional<TPalette> PaletteFromName(const QString& name);
// The name the context menu shows, with its mnemonic: "&День", "&Сумерки", "&Ночь".
QString PaletteCaption(TPalette palette);

// The palette in force: Day until SetPalette chooses another.
TPalette CurrentPalette();

// Gives every window of the application palette, now and as they are created: the table's
// colours, drawn by Qt's own Fusion style (a native style may draw with colours of its own),
// for dusk and night; the style and colours the application had before the first change for
// day. Nothing happens when palette is already in force, so that the day palette of a program
// that never changes it is exactly the desktop's. Needs the application object.
void SetPalette(TPalette palette);

// The colours of a dusk or night palette, every role in every group, as SetPalette applies
// them. Day has none of its own: it is the desktop's.
QPalette PaletteColors(TPalette palette);
