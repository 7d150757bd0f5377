#include "ui/widgets/UiFont.h"

#include <QStringList>

namespace feniko::ui {
namespace {

// "MS Sans Serif" first everywhere, for the Latin text. Behind it the Chinese
// text takes the system's own Simplified Chinese UI font: on Windows
// Microsoft YaHei, or SimSun where that is missing; a desktop has none of
// those as a rule but one of the free CJK families.
QStringList UiFamilies() {
#if defined(Q_OS_WIN)
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft YaHei"),
          QStringLiteral("SimSun")};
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
