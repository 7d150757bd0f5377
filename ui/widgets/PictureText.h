#pragma once

#include <QString>
#include <QStringList>

namespace feniko::ui {

// The texts that an SVG picture shows (its text elements), in the order of
// the file. A screen reader cannot read a picture; it reads these.
QStringList PictureTexts(const QString& resource);

}  // namespace feniko::ui
