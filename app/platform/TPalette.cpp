// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "look_table.h"

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <windows.h>
#endif

namespace {

// The colours of each role for dusk and for night are web/look.json's windowRoles (look_table.h
// is made from it). The limits they keep, of brightness and of each text's contrast with its
// background, are written once, in docs/design.md ("The palettes' limits"), and held by
// tests/app/palette_test.cpp. Fusion draws the buttons a little lighter than Button and the
// frames a little darker than Window.
using passplot_look::kDisabledText;
using passplot_look::kRoles;
using passplot_look::RoleColors;

// The palettes' names, in TPalette's order.
static_assert(passplot_look::kPaletteNames.size() == AllPalettes.size());
static_assert(std::u16string_view(passplot_look::kPaletteNames[0].name) == u"day" &&
              std::u16string_view(passplot_look::kPaletteNames[1].name) == u"dusk" &&
              std::u16string_view(passplot_look::kPaletteNames[2].name) == u"night");

const passplot_look::PaletteNames& NamesOf(TPalette palette) {
  return passplot_look::kPaletteNames[static_cast<std::size_t>(palette)];
}

QRgb Pick(const RoleColors& colors, TPalette palette) {
  return palette == TPalette::Night ? colors.night : colors.dusk;
}

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Encoded(double linear) {
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

double Luminance(QColor color) {
  return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green()) +
         0.0722 * Linear(color.blue());
}

// image with the light of each pixel scaled by factor, in linear light, so that its white is
// as bright as factor and its colours keep their hue.
QPixmap Dimmed(const QPixmap& pixmap, double factor) {
  std::array<int, 256> scaled{};
  for (int channel = 0; channel < 256; ++channel) {
    scaled[static_cast<std::size_t>(channel)] = Encoded(Linear(channel) * factor);
  }
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = line[x];
      line[x] =
          qRgba(scaled[qRed(pixel)], scaled[qGreen(pixel)], scaled[qBlue(pixel)], qAlpha(pixel));
    }
  }
  QPixmap dimmed = QPixmap::fromImage(image);
  dimmed.setDevicePixelRatio(pixmap.devicePixelRatio());
  return dimmed;
}

// Windows draws a window's frame and title bar itself, light unless asked for its dark ones
// (Windows 10 20H1 and later, and before it the same under an older number): a dark palette
// asks for them, so that no window, the error box included, shows a white bar at night.
void SetDarkFrame([[maybe_unused]] QWidget* window, [[maybe_unused]] bool dark) {
#ifdef Q_OS_WIN
  const auto handle = reinterpret_cast<HWND>(window->winId());
  const BOOL value = dark ? TRUE : FALSE;
  constexpr DWORD kUseImmersiveDarkMode = 20;
  constexpr DWORD kUseImmersiveDarkModeBefore20H1 = 19;
  if (FAILED(DwmSetWindowAttribute(handle, kUseImmersiveDarkMode, &value, sizeof(value)))) {
    DwmSetWindowAttribute(handle, kUseImmersiveDarkModeBefore20H1, &value, sizeof(value));
  }
#endif
}

// Fusion, whose every pixel comes from the palette, but for two things it changes:
// - its icons (the message box's, the OK button's), drawn in the bright colours of a daylit
//   screen, white included, are dimmed to the brightness of the palette's texts;
// - a text field's cursor, which Qt draws as the inverse of what is under it (near white on a
//   dark field), is drawn in the field's text colour instead, and steady.
// On Windows each window it draws asks for the system's dark frame before it is first shown.
class TPaletteStyle final : public QProxyStyle {
 public:
  explicit TPaletteStyle(double icon_brightness)
      : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))),
        icon_brightness_(icon_brightness) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    // Large enough for the message box's icon (PM_MessageBoxIconSize, 32 at 100%) at 200%.
    const int size = 2 * pixelMetric(PM_MessageBoxIconSize, option, widget);
    const QIcon bright = QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(Dimmed(bright.pixmap(QSize(size, size)), icon_brightness_));
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) {
      return 0;  // Qt's inverted cursor; eventFilter draws it
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
      widget->installEventFilter(this);
    }
#ifdef Q_OS_WIN
    if (widget->isWindow()) {
      widget->installEventFilter(this);
      if (widget->isVisible()) {
        SetDarkFrame(widget, true);
      }
    }
#endif
  }
  void unpolish(QWidget* widget) override {
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
  }
  using QProxyStyle::polish;
  using QProxyStyle::unpolish;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      SetDarkFrame(static_cast<QWidget*>(watched), true);
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || event->type() != QEvent::Paint) {
      return QProxyStyle::eventFilter(watched, event);
    }
    // The field draws itself, its cursor 0 wide; then the cursor, 1 wide, where Qt draws its
    // own. The field's cursor rectangle, as Qt reports it, begins 5 pixels before that place.
    static_cast<QObject*>(edit)->event(event);
    if (edit->hasFocus() && !edit->isReadOnly()) {
      const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      QPainter painter(edit);
      painter.fillRect(QRect(cursor.left() + 5, cursor.top(), 1, cursor.height()),
                       edit->palette().color(QPalette::Text));
    }
    return true;
  }

 private:
  double icon_brightness_;
};

// What the application had before the first change: its day palette.
struct DayLook {
  QString style;
  QPalette colors;
};
// The application the two are of: a new application starts in the day palette again.
struct State {
  QPointer<QCoreApplication> application;
  std::optional<DayLook> day;
  TPalette current = TPalette::Day;
};
State& CurrentState() {
  static State state;
  if (state.application != QCoreApplication::instance()) {
    state = State{QCoreApplication::instance(), std::nullopt, TPalette::Day};
  }
  return state;
}

}  // namespace

QString PaletteName(TPalette palette) {
  return QString::fromUtf16(NamesOf(palette).name);
}

std::optional<TPalette> PaletteFromName(const QString& name) {
  for (const TPalette palette : AllPalettes) {
    if (name == PaletteName(palette)) {
      return palette;
    }
  }
  return std::nullopt;
}

QString PaletteCaption(TPalette palette) {
  return QString::fromUtf16(NamesOf(palette).caption);
}

TPalette CurrentPalette() {
  return CurrentState().current;
}

QPalette PaletteColors(TPalette palette) {
  QPalette colors;
  for (const RoleColors& row : kRoles) {
    colors.setColor(row.role, QColor(Pick(row, palette)));
  }
  const QColor disabled(Pick(kDisabledText, palette));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    colors.setColor(QPalette::Disabled, role, disabled);
  }
  return colors;
}

void SetPalette(TPalette palette) {
  State& state = CurrentState();
  if (palette == state.current) {
    return;
  }
  if (!state.day) {
    state.day = DayLook{QApplication::style()->name(), QApplication::palette()};
  }
  // The style first: a new style brings its own standard palette, which the palette then
  // replaces.
  if (palette == TPalette::Day) {
    if (QStyle* day = QStyleFactory::create(state.day->style)) {
      QApplication::setStyle(day);
    }
    QApplication::setPalette(state.day->colors);
#ifdef Q_OS_WIN
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) {
        SetDarkFrame(window, false);
      }
    }
#endif
  } else {
    const QPalette colors = PaletteColors(palette);
    QApplication::setStyle(new TPaletteStyle(Luminance(colors.color(QPalette::WindowText))));
    QApplication::setPalette(colors);
  }
  // Qt hands an application's new palette to its windows in posted events: delivered now, so
  // that every window has it when this returns, and none is drawn once more in the old one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
  state.current = palette;
}
