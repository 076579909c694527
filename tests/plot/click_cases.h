// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The click's table of cases: fields, times and the eight texts expected, with the rounding
// each row pins. The click's own test runs it under the callers' rounding modes; the hostile
// environment test under every state a caller can leave behind.

#include <array>
#include <string>
#include <vector>

#include "memory_form.h"

namespace plot_test {

inline const std::string over = "-9.22337203685478E18";

using texts = std::vector<std::string>;

// The texts the click writes on the window's defaults, Label12 first.
inline const texts defaults(default_results.begin(), default_results.end());

struct click_case {
  const char* name;
  std::array<std::string, 7> edits;
  std::array<int, 4> times;  // hours and minutes of TimeEdit1, then of TimeEdit2
  texts expected;  // Label12, Label14, Label8, Label10, Label20, Label21, Label17, Label18
};

inline const click_case click_cases[] = {
    {"defaults, the worked example",
     {"30", "100", "28", "98", "45", "13", "20"},
     {16, 39, 16, 41},
     defaults},
    {"second worked example",
     {"10", "100", "11", "88", "0", "12", "20"},
     {10, 0, 10, 3},
     {"12", "3", "24", "27", "10", "14", "-80", "80"}},
    {"times in the other order give the same interval",
     {"30", "100", "28", "98", "45", "13", "20"},
     {16, 41, 16, 39},
     defaults},
    {"a negative set distance swaps the changes",
     {"30", "100", "28", "98", "45", "13", "-20"},
     {16, 39, 16, 41},
     {"9", "44", "16", "10", "15", "11", "-54", "144"}},
    {"a set distance of ten times the own speed keeps the own course",
     {"30", "100", "28", "98", "45", "13", "130"},
     {16, 39, 16, 41},
     {"9", "44", "16", "10", "0", "26", "45", "45"}},
    {"both observations at one point",
     {"30", "100", "30", "100", "45", "13", "20"},
     {16, 39, 16, 41},
     {over, over, over, over, "11", "15", "-36", "126"}},
    {"an interval of no minutes",
     {"30", "100", "28", "98", "45", "13", "20"},
     {16, 39, 16, 39},
     {"9", "44", over, over, "11", "15", "-36", "126"}},
    {"own speed 0",
     {"30", "100", "28", "98", "45", "0", "20"},
     {16, 39, 16, 41},
     {"0", "44", "89", "12", "-2", "2", over, over}},  // the relative motion is the target's
    {"set distance beyond the own speed",
     {"30", "100", "28", "98", "45", "13", "140"},
     {16, 39, 16, 41},
     {"9", "44", "16", "10", "-1", "27", over, over}},
    {"target speed exactly 0",
     {"0", "0", "90", "100", "0", "-300", "20"},
     {16, 39, 16, 41},
     {"0", "90", over, "0", "-302", "-298", "-90", "90"}},
    {"a set distance beyond the double range",
     {"30", "100", "28", "98", "45", "13", "1e400"},
     {16, 39, 16, 41},
     {"9", "44", "16", "10", over, over, over, over}},
    {"an own speed beyond the double range",
     {"30", "100", "28", "98", "45", "-1e400", "20"},
     {16, 39, 16, 41},
     {over, "44", over, over, over, over, "-45", "135"}},  // arccos(2 / -inf) is 90
    {"a negative own speed gives a positive passing distance",
     {"30", "100", "28", "98", "45", "-13", "20"},
     {16, 39, 16, 41},
     {"9", "44", "113", "23", "-15", "-11", "-54", "144"}},
    // Own speed 0.5 and a set distance of 1e-19: the sum and the difference are 0.5 +- 1e-19,
    // apart in extended (whose ulp at 0.5 is 2^-64, about 5.4e-20), both 0.5 in double.
    {"the speed changes round from extended",
     {"30", "100", "28", "98", "45", ".5", "1e-18"},
     {16, 39, 16, 41},
     {"0", "44", "87", "12", "0", "1", "-45", "135"}},
    // The rows below meet an exact half. Each is the side that the step-by-step extended
    // computation gives, checked apart from this code with every extended step done in
    // 113-bit arithmetic and rounded to 64 bits, the sines, cosines and arc tangents taken
    // in 113 bits and rounded too: they agree with the C library's to the last bit here.
    //
    // Relative motion 0.5 north in 12 minutes: v is exactly 0.5, and with no own motion the
    // target's speed norm(0.5, 3e-17) is exactly 0.5 (the square of the ratio vanishes
    // beside 1), a tie that goes to 0; with the steps rounded upward it comes out at 1.
    {"a target speed of exactly 0.5",
     {"0", "0", "0", "1", "0", "0", "20"},
     {10, 0, 10, 12},
     {"0", "0", "0", "0", "-2", "2", over, over}},
    // A move of norm(-4.33, -2.5) = 5 in 12 minutes: the target's speed is exactly 2.5 only
    // while norm keeps its ratio in extended; a double ratio puts it just above.
    {"a target speed of exactly 2.5",
     {"60", "5", "0", "0", "0", "0", "20"},
     {10, 0, 10, 12},
     {"0", "60", "60", "2", "-2", "2", over, over}},
    // 3 * sin(45 deg) and 3 * cos(45 deg) from the radian product rounded to double: the
    // speed is exactly 1.5, which goes to 2. From the unrounded product it is just below.
    {"a target speed of exactly 1.5",
     {"0", "0", "45", "3", "0", "0", "20"},
     {10, 0, 10, 12},
     {"0", "45", "45", "2", "-2", "2", over, over}},
    // The target's course is exactly 52.5 degrees with s / 10 in extended, a tie that goes
    // to 52; with s / 10 rounded to double it comes out above.
    {"a target course of exactly 52.5 degrees",
     {"30", "1", "45", "1", "0", "0", "20"},
     {10, 0, 10, 5},
     {"0", "52", "52", "0", "-2", "2", over, over}},
    // Each row below changes its texts if one of the rounding points changes: a value kept
    // in extended where it is stored to double, or rounded to double where it goes on in
    // extended. They were found by searching, next to the inputs where a label turns to
    // the next integer, for inputs where the changed code and this code differ; the
    // independent computation described above gives the same texts.
    {"a bearing at passing of exactly 170.5 degrees (dx, s and u stored; dx / s in long "
     "double)",
     {"13.65356306356111", "50", "40", "45", "120", "7", "35"},
     {10, 0, 10, 7},
     {"7", "170", "32", "21", "4", "10", "60", "180"}},
    {"a passing distance 2 ulps above 11.5 (dy stored)",
     {"75", "30", "80", "20.195187320901223", "10", "20", "100"},
     {10, 0, 10, 4},
     {"12", "55", "32", "12", "10", "30", "-50", "70"}},
    {"a bearing at passing of exactly 58.5 degrees (s, u and Peleng_rasx stored)",
     {"30", "100", "28", "98", "30.44261374464363", "-13", "20"},
     {16, 39, 16, 41},
     {"7", "58", "105", "24", "-15", "-11", "-68", "129"}},
    {"a target speed of exactly 12.5 (the own x1 stored, and u)",
     {"20", "50", "28.678639152439974", "45", "120", "7", "35"},
     {10, 0, 10, 7},
     {"6", "151", "2", "12", "4", "10", "60", "180"}},
    {"a target speed of exactly 107.5 (the own y1 and the target's y2 stored)",
     {"30", "100", "28", "65.378662736173368", "45", "13", "20"},
     {16, 39, 16, 41},
     {"13", "11", "27", "108", "11", "15", "-36", "126"}},
    {"a passing distance of exactly 6.5 (D_rasx stored)",
     {"20", "50", "40", "45", "114.832970905472", "7", "35"},
     {10, 0, 10, 7},
     {"6", "158", "23", "19", "4", "10", "55", "175"}},
    // 7 - 2.4999999999999996 is 4.5 + 2^-51 in extended, which rounds to 5; in double it
    // would be a tie between 4.5 and its neighbour, giving 4.5 and then 4.
    {"a speed change just above 4.5 (Label20 from extended)",
     {"20", "50", "40", "45", "120", "7", "24.999999999999996"},
     {10, 0, 10, 7},
     {"7", "163", "22", "18", "5", "9", "51", "189"}},
    // The course changes are -38.5 - 3e-17 and 128.5 + 3e-17 in extended: in double
    // both would be exact halves.
    {"course changes just beyond -38.5 and 128.5 (d_zad stored; d_zad / D1, Label17 and "
     "Label18 in extended)",
     {"30", "100", "28", "98", "45", "13", "14.716417789827874"},
     {16, 39, 16, 41},
     {"9", "44", "16", "10", "12", "14", "-39", "129"}},
    // Fields beyond the double range are infinities of their sign, not refused, whatever
    // exponent range the caller left MPFR in.
    {"an own speed of 1e309, beyond the double range",
     {"30", "100", "28", "98", "45", "1e309", "20"},
     {16, 39, 16, 41},
     {over, "44", over, over, over, over, "-45", "135"}},
    {"a set distance of 1e4900, far beyond the double range",
     {"30", "100", "28", "98", "45", "13", "1e4900"},
     {16, 39, 16, 41},
     {"9", "44", "16", "10", over, over, over, over}},
    // Relative motion of a few subnormal doubles: every step stays inside the format, whose
    // range reaches far below the double's, and the target's speed is 0 with a course of 0.
    {"relative motion at the bottom of the subnormal doubles",
     {"0", "1e-323", "0", "2e-323", "0", "0", "0"},
     {16, 39, 16, 40},
     {"0", "0", "0", "0", "0", "0", over, over}},
    // An own speed of a subnormal double is itself, not zero: arccos(0 / 1e-310) is 90 degrees.
    // Read as zero (a caller's denormals-are-zero left on) the course changes are 0 / 0.
    {"an own speed that is a subnormal double",
     {"30", "100", "28", "98", "45", "1e-310", "0"},
     {16, 39, 16, 41},
     {"0", "44", "89", "12", "0", "0", "-45", "135"}},
    // v = (s / 10) / (minutes / 60) with s = 1.9166666666666665 and one minute: the exact
    // value lies just below 11.5 and the written form keeps it there, giving 11; the same
    // quotient written 6 * s / minutes rounds onto the tie 11.5, which goes to 12.
    {"a target speed just below 11.5 (v as (s / 10) / (minutes / 60))",
     {"0", "0", "0", "1.9166666666666665", "0", "0", "20"},
     {10, 0, 10, 1},
     {"0", "0", "0", "11", "-2", "2", over, over}},
    // Each row below pins how one step is written: the same value in exact arithmetic,
    // written another way (a product for a quotient, a sum regrouped, a division split), rounds
    // elsewhere and changes a text. Found by a search at the inputs where a label turns to the
    // next integer; the 256-bit computation of the steps gives the same texts.
    {"a target speed next to 92.5 (radians as degrees * pi/180, not degrees / (180/pi))",
     {"99.8", "98.08152390081659", "153.7", "38.6", "7", "5.7", "24"},
     {10, 0, 10, 5},
     {"2", "70", "76", "92", "3", "8", "-58", "72"}},
    // u_rasx is stored just below 443.5, and the bearing just below 353.5; grouped as
    // (180 - u * 180/pi) + P1 it is stored as 443.5, a tie that goes to 354.
    {"a bearing at passing next to 353.5 (u_rasx as 180 - (u * 180/pi - P1))",
     {"335.8", "105.2", "62.1", "198.6", "264.29245158169726", "26.1", "23"},
     {10, 0, 10, 7},
     {"26", "353", "97", "186", "24", "28", "179", "349"}},
    {"a bearing at passing next to 53.5 (u_rasx from u * 180/pi, not u / (pi/180))",
     {"183.1", "159.7", "202.7", "74.3", "65.92764474651676", "6.8", "20"},
     {10, 0, 10, 15},
     {"4", "54", "7", "43", "5", "9", "-7", "139"}},
    // d_zad / D1 is exactly 1 and arccos(1) exactly 0: 179.5 - 0 is the tie, which goes to
    // 180. Split into d_zad * (1 / D1) the ratio is just below 1 and Label17 179.
    {"a course change of exactly 179.5 (d_zad / D1 one division)",
     {"30", "100", "28", "98", "179.5", "1.1", "11"},
     {16, 39, 16, 41},
     {"0", "91", "89", "13", "0", "2", "180", "180"}},
    {"a course change next to 113.5 (Label18 from arccos * 180/pi, not arccos / (pi/180))",
     {"195.5", "101.4", "114.9", "153.7", "28", "1.9", "1.4907228188290538"},
     {10, 0, 10, 13},
     {"1", "107", "78", "80", "2", "2", "-57", "113"}},
};

}  // namespace plot_test
