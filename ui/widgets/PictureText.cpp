/*
 * Collects the text of each SVG text element, nested children included, in file order; a file that
 * cannot be opened gives an empty list.
 */
#include "ui/widgets/PictureText.h"

#include <QFile>
#include <QXmlStreamReader>

namespace feniko::ui {

QStringList PictureTexts(const QString& resource) {
  QFile file(resource);
  QStringList texts;
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader svg(&file);
  while (svg.readNextStartElement() || !svg.atEnd()) {
    if (svg.isStartElement() && svg.name() == QLatin1String("text")) {
      texts << svg.readElementText(QXmlStreamReader::IncludeChildElements);
    } else {
      svg.readNext();
    }
  }
  return texts;
}

}  // namespace feniko::ui
