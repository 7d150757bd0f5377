#include "ui/widgets/PagePalette.h"

#include <cmath>
#include <utility>

namespace feniko::ui {
namespace {

// Relative luminance, the measure that decides which of two colours is the
// lighter as the eye sees it (green counts most, blue least).
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// The classic light desktop colours (those of a standard light Windows
// desktop), which the pages were drawn against.
QPalette ClassicLightPalette() {
  QPalette light;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::WindowText, QColor(0, 0, 0)},
      {QPalette::Window, QColor(255, 255, 255)},
      {QPalette::Base, QColor(255, 255, 255)},
      {QPalette::AlternateBase, QColor(245, 245, 245)},
      {QPalette::Text, QColor(0, 0, 0)},
      {QPalette::PlaceholderText, QColor(109, 109, 109)},
      {QPalette::Button, QColor(240, 240, 240)},
      {QPalette::ButtonText, QColor(0, 0, 0)},
      {QPalette::BrightText, QColor(255, 255, 255)},
      {QPalette::Light, QColor(255, 255, 255)},
      {QPalette::Midlight, QColor(227, 227, 227)},
      {QPalette::Mid, QColor(160, 160, 160)},
      {QPalette::Dark, QColor(160, 160, 160)},
      {QPalette::Shadow, QColor(105, 105, 105)},
      {QPalette::Highlight, QColor(0, 120, 215)},
      {QPalette::HighlightedText, QColor(255, 255, 255)},
      {QPalette::Link, QColor(0, 0, 255)},
      {QPalette::LinkVisited, QColor(128, 0, 128)},
      {QPalette::ToolTipBase, QColor(255, 255, 225)},
      {QPalette::ToolTipText, QColor(0, 0, 0)},
  };
  for (const auto& [role, colour] : roles) light.setColor(role, colour);
  // Nothing on the pages is ever disabled; should it be, it greys as usual.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    light.setColor(QPalette::Disabled, role, QColor(109, 109, 109));
  }
  return light;
}

}  // namespace

bool IsLightPalette(const QPalette& palette) {
  const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
      {QPalette::WindowText, QPalette::Window},
      {QPalette::Text, QPalette::Base},
      {QPalette::ButtonText, QPalette::Button},
  };
  for (const auto& [text, background] : pairs) {
    if (Luminance(palette.color(text)) >= Luminance(palette.color(background))) return false;
  }
  return true;
}

QPalette PagePalette(const QPalette& desktop) {
  if (!IsLightPalette(desktop)) return ClassicLightPalette();
  QPalette page;  // no role set: everything else comes from the desktop
  page.setColor(QPalette::Window, Qt::white);
  page.setColor(QPalette::Base, Qt::white);
  return page;
}

}  // namespace feniko::ui
