#include "ui/widgets/UiFont.h"

#include <QStringList>

namespace feniko::ui {
namespace {

// The Latin text in the classic window's face, the Chinese text behind it in
// the system's own Simplified Chinese UI font.
//
// On Windows "MS Sans Serif" is a bitmap font (SSERIFE.FON), which Qt's
// Windows font engines may not draw at all and which has no size to match a
// screen scale above 100 %; there its outline twin "Microsoft Sans Serif"
// stands first, of the same design and metrics, on every Windows since 2000.
//
// Wine has no Microsoft Sans Serif, and a Wine that brings none of its own
// fonts into a new prefix (Debian's) has no Windows font at all: there, left
// to itself, Qt fell back to "DejaVu Math TeX Gyre", whose line is 68 pixels
// tall at 16, so that an edit box's text lay outside the 28-pixel box and the
// box stayed blank. DejaVu Sans, which Wine takes from the Linux system,
// comes next. Wine's own Tahoma carries bitmap strikes for 8 to 13, 15 and 16
// pixels, at 16 of which the edit boxes' zeros came out with their left half
// missing: it comes after, for a system without DejaVu. The Chinese text
// takes Microsoft YaHei, or SimSun where that is missing.
//
// A Linux desktop has none of the Windows families as a rule but one of the
// free CJK families; where a user has installed "MS Sans Serif" there,
// FreeType draws it, bitmap or not.
QStringList UiFamilies() {
#if defined(Q_OS_WIN)
  return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"),
          QStringLiteral("Tahoma"), QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")};
#else
  return {QStringLiteral("MS Sans Serif"),      QStringLiteral("Noto Sans CJK SC"),
          QStringLiteral("WenQuanYi Zen Hei"),  QStringLiteral("WenQuanYi Micro Hei"),
          QStringLiteral("Microsoft YaHei"),    QStringLiteral("SimSun"),
          QStringLiteral("Droid Sans Fallback")};
#endif
}

}  // namespace

QFont UiFont(int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(UiFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

void UseSystemFontsForArtwork() {
#if defined(Q_OS_WIN)
  // The pictures name the Noto CJK families, which a stock Windows lacks:
  // their headings then take the UI font, the rate tables' body a CJK serif.
  QFont::insertSubstitutions(QStringLiteral("Noto Sans CJK SC"),
                             {QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
  QFont::insertSubstitutions(QStringLiteral("Noto Serif CJK SC"),
                             {QStringLiteral("SimSun"), QStringLiteral("NSimSun")});
#endif
}

}  // namespace feniko::ui
