#pragma once

#include <QColor>
#include <QFont>

namespace feniko::ui {

// The window's font at a given character height in pixels. The classic
// window's sans serif comes first, as an outline font ("Microsoft Sans Serif"
// on Windows, "MS Sans Serif" elsewhere), so that a machine that has it looks
// like the original; the system's CJK families behind it carry the Chinese
// text (and the Latin text where the first is missing).
QFont UiFont(int pixelHeight = 11, bool bold = false);

// Maps the font families that the pictures' texts name to the system's own
// where the system lacks them (on Windows); elsewhere nothing changes.
void UseSystemFontsForArtwork();

// The fixed colours of the pages.
inline const QColor kMaroon{128, 0, 0};
inline const QColor kGrey{128, 128, 128};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlue{0, 0, 255};

}  // namespace feniko::ui
