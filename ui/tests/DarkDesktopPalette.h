#pragma once

#include <QColor>
#include <QPalette>

namespace feniko::ui::testing {

// A dark desktop colour scheme, as Plasma's Breeze Dark sets it: light text
// on dark windows, boxes and buttons.
inline QPalette DarkDesktopPalette() {
  QPalette dark(QColor(239, 240, 241), QColor(49, 54, 59), QColor(64, 70, 76), QColor(30, 33, 36),
                QColor(43, 48, 52), QColor(239, 240, 241), QColor(255, 255, 255),
                QColor(35, 38, 41), QColor(49, 54, 59));
  dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
  dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
  dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
  dark.setColor(QPalette::PlaceholderText, QColor(189, 195, 199));
  dark.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
  dark.setColor(QPalette::ToolTipText, QColor(239, 240, 241));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 115));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 113, 115));
  return dark;
}

}  // namespace feniko::ui::testing
