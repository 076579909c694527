#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes each known one-line fault in a scratch copy of the tree and checks that the tests fail.

Each mutant below is a fault that a careless edit could make: a separator matched on one byte,
a value kept in long double where the calculation stores it to double, a label fed from the
wrong field. For each one this copies the tree once, builds the tests that cover the file,
applies the fault, rebuilds, runs those tests and puts the file back. A mutant the tests pass
("survived") is a gap in the tests. Not part of CI: a full run takes some minutes.

    python3 scripts/mutation_check.py              # every core mutant
    python3 scripts/mutation_check.py --app        # and the window's too (needs Qt)
    python3 scripts/mutation_check.py click-v-s10  # only these
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field


@dataclass
class Mutant:
    name: str
    path: str
    # (text, replacement) pairs, each text found exactly once in the file.
    edits: list = field(default_factory=list)
    app: bool = False  # shows only through the window: needs the window tests
    # Why no input can show it, for a change that is no fault; such mutants run only when named.
    equivalent: str = ""


def m(name, path, *pairs, app=False, equivalent=""):
    return Mutant(name, path, list(zip(pairs[0::2], pairs[1::2])), app, equivalent)


CLICK = "plot/click.cpp"
MUTANTS = [
    # Reading numbers.
    m("number-separator-first-byte", "plot/number.cpp",
      "text.substr(pos).starts_with(separator)", "text[pos] == separator.front()"),
    m("number-exact-power-28", "plot/number.cpp",
      "constexpr int exact_power_limit = 27;", "constexpr int exact_power_limit = 28;"),
    m("number-sticky-last-digit", "plot/number.cpp",
      "cut_non_zero = cut_non_zero || c != '0';", "cut_non_zero = c != '0';"),
    m("number-overflow-at-max", "plot/number.cpp",
      "std::numeric_limits<double>::max()) + 0x1p970L;",
      "std::numeric_limits<double>::max());"),
    # Geometry.
    m("norm-ratio-double", "plot/geometry.cpp",
      "const long double ratio = n / m;", "const double ratio = static_cast<double>(n / m);"),
    m("arccos-one-minus-square", "plot/geometry.cpp",
      "std::sqrt((1.0L + x) * (1.0L - x))", "std::sqrt(1.0L - x * x)"),
    # The click's rounding points: a value kept in long double where it is stored to double,
    # or rounded to double where it goes on in long double.
    m("click-sin-radians-extended", CLICK,
      "const double radians = static_cast<double>(degrees * deg_to_rad);\n"
      "  return std::sin(",
      "const long double radians = degrees * deg_to_rad;\n  return std::sin("),
    m("click-cos-radians-extended", CLICK,
      "const double radians = static_cast<double>(degrees * deg_to_rad);\n"
      "  return std::cos(",
      "const long double radians = degrees * deg_to_rad;\n  return std::cos("),
    m("click-v-s10-double", CLICK, "(s / 10.0L)", "(s / 10.0)"),
    m("click-label21-double", CLICK,
      "show(label::label21, D1 + static_cast<long double>(d_zad));",
      "show(label::label21, D1 + d_zad);"),
    m("click-d-rasx-no-fabs", CLICK,
      "std::fabs(sin_degrees(u_rasx) * D1)", "(sin_degrees(u_rasx) * D1)"),
    # Each stored value kept in long double instead.
    m("click-x1-extended", CLICK,
      "double x1 = static_cast<double>(sin_degrees(P1) * D1);",
      "long double x1 = sin_degrees(P1) * D1;"),
    m("click-y1-extended", CLICK,
      "double y1 = static_cast<double>(cos_degrees(P1) * D1);",
      "long double y1 = cos_degrees(P1) * D1;"),
    m("click-x2-extended", CLICK,
      "double x2 = static_cast<double>(sin_degrees(P2) * D2);",
      "long double x2 = sin_degrees(P2) * D2;"),
    m("click-y2-extended", CLICK,
      "double y2 = static_cast<double>(cos_degrees(P2) * D2);",
      "long double y2 = cos_degrees(P2) * D2;"),
    m("click-dx-extended", CLICK,
      "const double dx = static_cast<double>(static_cast<long double>(x2) - x1);",
      "const long double dx = static_cast<long double>(x2) - x1;"),
    m("click-dy-extended", CLICK,
      "const double dy = static_cast<double>(static_cast<long double>(y2) - y1);",
      "const long double dy = static_cast<long double>(y2) - y1;"),
    m("click-s-extended", CLICK,
      "const double s = static_cast<double>(norm(dx, dy));", "const long double s = norm(dx, dy);"),
    m("click-u-extended", CLICK,
      "const double u = static_cast<double>(arccos(static_cast<long double>(dx) / s));",
      "const long double u = arccos(static_cast<long double>(dx) / s);"),
    m("click-v-extended", CLICK,
      "const double v = static_cast<double>((s / 10.0L) / (minutes / 60.0L));",
      "const long double v = (s / 10.0L) / (minutes / 60.0L);"),
    m("click-own-x1-extended", CLICK,
      "std::sin(static_cast<long double>(u)) * v + x1)",
      "std::sin(static_cast<long double>(u)) * v + sin_degrees(P1) * D1)"),
    m("click-own-y1-extended", CLICK,
      "std::cos(static_cast<long double>(u)) * v + y1)",
      "std::cos(static_cast<long double>(u)) * v + cos_degrees(P1) * D1)"),
    m("click-target-x2-extended", CLICK,
      "double x2 = static_cast<double>(sin_degrees(P2) * D2);",
      "long double x2 = static_cast<double>(sin_degrees(P2) * D2);",
      "x2 = static_cast<double>(std::sin(static_cast<long double>(u)) * v + x1);",
      "x2 = std::sin(static_cast<long double>(u)) * v + x1;"),
    m("click-target-y2-extended", CLICK,
      "double y2 = static_cast<double>(cos_degrees(P2) * D2);",
      "long double y2 = static_cast<double>(cos_degrees(P2) * D2);",
      "y2 = static_cast<double>(std::cos(static_cast<long double>(u)) * v + y1);",
      "y2 = std::cos(static_cast<long double>(u)) * v + y1;"),
    m("click-v-cel-extended", CLICK,
      "const double v_cel = static_cast<double>(norm(x2, y2));",
      "const long double v_cel = norm(x2, y2);"),
    m("click-u-cel-extended", CLICK,
      "const double u_cel = static_cast<double>(arccos(static_cast<long double>(x2) / v_cel));",
      "const long double u_cel = arccos(static_cast<long double>(x2) / v_cel);"),
    m("click-u-rasx-extended", CLICK,
      "const double u_rasx = static_cast<double>(180.0L - (u * rad_to_deg - P1));",
      "const long double u_rasx = 180.0L - (u * rad_to_deg - P1);",
      "long double sin_degrees(double degrees) {", "long double sin_degrees(long double degrees) {"),
    m("click-d-rasx-extended", CLICK,
      "const double D_rasx = static_cast<double>(std::fabs(sin_degrees(u_rasx) * D1));",
      "const long double D_rasx = std::fabs(sin_degrees(u_rasx) * D1);"),
    m("click-peleng-rasx-extended", CLICK,
      "const double Peleng_rasx = static_cast<double>(std::fabs(180.0L - (u_rasx + 90.0L)));",
      "const long double Peleng_rasx = std::fabs(180.0L - (u_rasx + 90.0L));"),
    m("click-label8-extended", CLICK,
      "show(label::label8, static_cast<double>(u_cel * rad_to_deg));",
      "show(label::label8, u_cel * rad_to_deg);"),
    m("click-d-zad-extended", CLICK,
      "const double d_zad = static_cast<double>(read(edit::edit7) / 10.0L);",
      "const long double d_zad = read(edit::edit7) / 10.0L;"),
    # Each label that goes to rounding from long double rounded to double first.
    m("click-label20-double", CLICK,
      "show(label::label20, D1 - static_cast<long double>(d_zad));",
      "show(label::label20, static_cast<double>(D1 - static_cast<long double>(d_zad)));"),
    m("click-label21-rounded-to-double", CLICK,
      "show(label::label21, D1 + static_cast<long double>(d_zad));",
      "show(label::label21, static_cast<double>(D1 + static_cast<long double>(d_zad)));"),
    m("click-label17-double", CLICK,
      "show(label::label17, P1 - arccos(d_zad / static_cast<long double>(D1)) * rad_to_deg);",
      "show(label::label17,\n"
      "       static_cast<double>(P1 - arccos(d_zad / static_cast<long double>(D1)) * rad_to_deg));"),
    m("click-label18-double", CLICK,
      "show(label::label18, arccos(d_zad / static_cast<long double>(D1)) * rad_to_deg + P1);",
      "show(label::label18,\n"
      "       static_cast<double>(arccos(d_zad / static_cast<long double>(D1)) * rad_to_deg + P1));"),
    # A quotient inside a step rounded to double.
    m("click-v-minutes60-double", CLICK, "(minutes / 60.0L)", "(minutes / 60.0)"),
    m("click-u-quotient-double", CLICK,
      "arccos(static_cast<long double>(dx) / s)", "arccos(dx / s)"),
    m("click-u-cel-quotient-double", CLICK,
      "arccos(static_cast<long double>(x2) / v_cel)", "arccos(x2 / v_cel)"),
    m("click-label17-quotient-double", CLICK,
      "show(label::label17, P1 - arccos(d_zad / static_cast<long double>(D1))",
      "show(label::label17, P1 - arccos(d_zad / D1)"),
    m("click-label18-quotient-double", CLICK,
      "show(label::label18, arccos(d_zad / static_cast<long double>(D1))",
      "show(label::label18, arccos(d_zad / D1)"),
    m("click-d-zad-quotient-double", CLICK, "read(edit::edit7) / 10.0L", "read(edit::edit7) / 10.0",
      equivalent="x / 10 of a double x is exact or has the repeating bits 0011 of 1/5 beyond its "
      "first 53, so rounding it to long double never lands it on a halfway point between two "
      "doubles: through long double or straight, it rounds to the same double"),
    # The window's side: each field read from its own control, each label written to its own.
    m("window-edit4-reads-edit2", "app/Unit1.cpp",
      "      case plot::edit::edit4:\n        return form_.Edit4;",
      "      case plot::edit::edit4:\n        return form_.Edit2;", app=True),
    m("window-edit7-reads-edit6", "app/Unit1.cpp",
      "    return form_.Edit7;", "    return form_.Edit6;", app=True),
    m("window-time-edit2-reads-time-edit1", "app/Unit1.cpp",
      "(field == plot::time_edit::time_edit1 ? form_.TimeEdit1 : form_.TimeEdit2)",
      "(form_.TimeEdit1)", app=True),
    m("window-times-swapped", "app/Unit1.cpp",
      "(field == plot::time_edit::time_edit1 ? form_.TimeEdit1 : form_.TimeEdit2)",
      "(field == plot::time_edit::time_edit1 ? form_.TimeEdit2 : form_.TimeEdit1)", app=True,
      equivalent="the interval is the same in either order"),
    m("window-label8-written-to-label10", "app/Unit1.cpp",
      "      case plot::label::label8:\n        return form_.Label8;",
      "      case plot::label::label8:\n        return form_.Label10;", app=True),
    m("window-label18-written-to-label17", "app/Unit1.cpp",
      "      case plot::label::label18:\n        return form_.Label18;",
      "      case plot::label::label18:\n        return form_.Label17;", app=True),
    m("window-label21-left-unwritten", "app/Unit1.cpp",
      "  void set_label_text(plot::label target, std::string_view text) override {\n",
      "  void set_label_text(plot::label target, std::string_view text) override {\n"
      "    if (target == plot::label::label21) return;\n", app=True),
    m("window-label12-written-once", "app/Unit1.cpp",
      "  void set_label_text(plot::label target, std::string_view text) override {\n",
      "  void set_label_text(plot::label target, std::string_view text) override {\n"
      "    if (target == plot::label::label12 && Label(target)->text() != \"Label12\") return;\n",
      app=True),
    m("window-result-runs-into-next-label", "app/Unit1.cpp",
      "label->SetSpaceAtRight(true);", "label->SetSpaceAtRight(false);", app=True),
    # The time fields' buttons: on both fields or neither, where the widest time fits beside
    # them, measured as the line edit draws it.
    m("window-time-edit2-without-buttons", "app/Unit1.cpp",
      "TimeEdit2->SetButtons(buttons);", "TimeEdit2->SetButtons(false);", app=True),
    m("time-edit-buttons-fit-measured-without-them", "app/platform/TTimeEdit.cpp",
      "return FittingFont(QAbstractSpinBox::UpDownArrows).has_value();",
      "return FittingFont(QAbstractSpinBox::NoButtons).has_value();", app=True),
    m("time-edit-fit-unrounded", "app/platform/TTimeEdit.cpp",
      "return std::lround(width) <= room;", "return width <= room;", app=True),
    # The floating-point guard.
    m("guard-x87-rounding-kept", "plot/fp_environment.cpp",
      "(saved_x87_control_ & ~detail::x87_rounding_mask)", "(saved_x87_control_)"),
    m("guard-sse-rounding-kept", "plot/fp_environment.cpp",
      "(saved_sse_ & ~(detail::sse_rounding_mask | detail::sse_denormals_to_zero))",
      "(saved_sse_ & ~detail::sse_denormals_to_zero)"),
    m("guard-x87-exceptions-unmasked", "plot/fp_environment.cpp",
      "detail::x87_precision_64 | detail::x87_exception_masks)",
      "detail::x87_precision_64)"),
]


def run(command, cwd, env=None, quiet=True):
    return subprocess.run(command, cwd=cwd, env=env, text=True,
                          stdout=subprocess.PIPE if quiet else None,
                          stderr=subprocess.STDOUT if quiet else None)


def failing_tests(output):
    """The names of the failed tests in GoogleTest's or Qt Test's output; "some test" if none
    can be told."""
    names = set()
    for line in output.splitlines():
        if line.startswith("[  FAILED  ] ") and "," not in line and "listed below" not in line:
            names.add(line.split()[3])
        elif line.startswith("FAIL!  : "):
            # "Class::function(row) message"; a row's name may hold parentheses of its own.
            rest = line[len("FAIL!  : "):]
            depth, end = 0, None
            for i, c in enumerate(rest):
                if c == "(":
                    depth += 1
                elif c == ")":
                    depth -= 1
                    if depth == 0:
                        end = i + 1
                        break
                elif c == " " and depth == 0:
                    end = i
                    break
            names.add(rest[:end])
    return names or {"some test"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="mutants to run (default: all)")
    parser.add_argument("--app", action="store_true", help="also the window's mutants")
    parser.add_argument("--keep", metavar="DIR", help="scratch folder to use and keep")
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    args = parser.parse_args()

    mutants = [x for x in MUTANTS
               if (args.app or not x.app) and (args.list or not x.equivalent)]
    if args.names:
        unknown = set(args.names) - {x.name for x in MUTANTS}
        if unknown:
            sys.exit("unknown mutants: " + ", ".join(sorted(unknown)))
        mutants = [x for x in MUTANTS if x.name in args.names]
    if args.list:
        for x in mutants:
            print(x.name + (" (equivalent: " + x.equivalent + ")" if x.equivalent else ""))
        return 0

    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scratch = args.keep or tempfile.mkdtemp(prefix="passplot-mutants-")
    tree = os.path.join(scratch, "src")
    build = os.path.join(scratch, "build")
    # The tracked files as they stand in the work tree; a kept folder is brought up to date.
    files = run(["git", "ls-files", "-z"], source).stdout.split("\0")
    for name in filter(None, files):
        target = os.path.join(tree, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(os.path.join(source, name), "rb") as f:
            content = f.read()
        if not os.path.exists(target) or open(target, "rb").read() != content:
            with open(target, "wb") as f:
                f.write(content)
    want_app = any(x.app for x in mutants)
    configure = ["cmake", "-S", tree, "-B", build, "-DPASSPLOT_BENCH=OFF",
                 "-DPASSPLOT_APP=" + ("ON" if want_app else "OFF")]
    if run(configure, scratch).returncode != 0:
        sys.exit("configure failed")

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C", LANG="C")
    core = (["passplot_plot_tests"], [[os.path.join(build, "tests/plot/passplot_plot_tests")]])
    # The text fit test also in a 12-hour locale, whose times fill the time fields, and in one
    # whose times just fit beside the fields' buttons.
    text_fit = os.path.join(build, "tests/app/text_fit_test")
    window = (["window_test", "text_fit_test"],
              [[os.path.join(build, "tests/app/window_test")], [text_fit],
               ["env", "LC_ALL=en_US.UTF-8", text_fit], ["env", "LC_ALL=ar_EG.UTF-8", text_fit]])

    def tests_of(mutant):
        return window if mutant.app else core

    # The true code first: every test it runs must pass.
    for targets, commands in ({tests_of(x)[0][0]: tests_of(x) for x in mutants}).values():
        if run(["cmake", "--build", build, "--parallel", "2", "--target", *targets],
               scratch).returncode != 0:
            sys.exit("the true code does not build")
        for command in commands:
            if run(command, scratch, env).returncode != 0:
                sys.exit("the true code fails its tests: " + " ".join(command))

    survived = []
    for mutant in mutants:
        path = os.path.join(tree, mutant.path)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        text = original
        for old, new in mutant.edits:
            if text.count(old) != 1:
                sys.exit(f"{mutant.name}: {old!r} is not in {mutant.path} exactly once")
            text = text.replace(old, new)
        try:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            targets, commands = tests_of(mutant)
            built = run(["cmake", "--build", build, "--parallel", "2", "--target", *targets],
                        scratch)
            if built.returncode != 0:
                verdict = "does not build"
            else:
                caught_by = []
                for command in commands:
                    result = run(command, scratch, env)
                    if result.returncode < 0:
                        running = [line.split()[-1] for line in result.stdout.splitlines()
                                   if line.startswith(("[ RUN      ]", "QDEBUG", "PASS   :"))]
                        where = running[-1] if running else os.path.basename(command[-1])
                        caught_by.append(f"{where} crashing (signal {-result.returncode})")
                    elif result.returncode != 0:
                        caught_by += sorted(failing_tests(result.stdout))
                verdict = "killed" if caught_by else "SURVIVED"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
            # The restored file must be rebuilt even if its time stamp did not move on.
            os.utime(path)
        if verdict != "killed":
            survived.append(mutant.name)
        print(f"{verdict:15} {mutant.name}", flush=True)
        if verdict == "killed":
            shown = caught_by[:4] + ([f"{len(caught_by) - 4} more"] if len(caught_by) > 4 else [])
            print("                by " + ", ".join(shown), flush=True)

    if not args.keep:
        shutil.rmtree(scratch)
    print(f"{len(mutants) - len(survived)} of {len(mutants)} killed")
    return 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
