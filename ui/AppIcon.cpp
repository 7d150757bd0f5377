#include "ui/AppIcon.h"

#include <QtCore/qresource.h>
#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <utility>

#include "platform/ExecutableIcon.h"
#include "ui/widgets/UiFont.h"

// Q_INIT_RESOURCE has to be used outside any namespace.
static void RegisterArtResources() {
  Q_INIT_RESOURCE(art);
}

namespace feniko::ui {

void RegisterArtwork() {
  static const bool registered = (RegisterArtResources(), UseSystemFontsForArtwork(), true);
  (void)registered;
}

namespace {

// Every image of the icon resource, or none when the program has none.
QIcon ExecutableIcon() {
  QIcon icon;
#if defined(Q_OS_WIN)
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::uintptr_t handle = platform::LoadExecutableIcon(size);
    if (handle == 0) return QIcon();
    icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(reinterpret_cast<HICON>(handle))));
    platform::ReleaseExecutableIcon(handle);
  }
#endif
  return icon;
}

#if defined(FENIKO_ICON_IMAGES)
// An image of the icon as the build drew it: premultiplied ARGB pixels, row
// after row.
QImage DrawnIconImage(const QString& name, int side) {
  // Read in place: the resource is stored uncompressed, and the pixmap made
  // from the image takes its own copy.
  const QResource pixels(QStringLiteral(":/icon/") + name + QStringLiteral(".argb"));
  const qsizetype bytes = qsizetype{4} * side * side;
  if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytes)
    return QImage();
  return QImage(pixels.data(), side, side, 4 * side, QImage::Format_ARGB32_Premultiplied);
}
#endif

}  // namespace

QIcon AppIcon() {
  RegisterArtwork();
  QIcon icon = ExecutableIcon();
  if (!icon.isNull()) return icon;
#if defined(FENIKO_ICON_IMAGES)
  // Drawn from the SVG files below at build time: the window system takes
  // every size of the icon as an image, and drawing them at each start would
  // cost more than the rest of the artwork together.
  for (const auto& [name, side] : {std::pair{"app-icon-16", 16}, std::pair{"app-icon-small", 32},
                                   std::pair{"app-icon", 256}}) {
    const QImage image = DrawnIconImage(QString::fromLatin1(name), side);
    if (image.isNull()) return QIcon();
    icon.addPixmap(QPixmap::fromImage(image));
  }
#else
  icon.addFile(QStringLiteral(":/art/app-icon-16.svg"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/art/app-icon-small.svg"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/art/app-icon.svg"), QSize(256, 256));
#endif
  return icon;
}

}  // namespace feniko::ui
