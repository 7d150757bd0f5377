#include "ui/AppIcon.h"

#include <QtCore/qresource.h>
#include <QImage>
#include <QPixmap>
#include <cstdint>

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

}  // namespace

QIcon AppIcon() {
  RegisterArtwork();
  QIcon icon = ExecutableIcon();
  if (!icon.isNull()) return icon;
  icon.addFile(QStringLiteral(":/art/app-icon-16.svg"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/art/app-icon-small.svg"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/art/app-icon.svg"), QSize(256, 256));
  return icon;
}

}  // namespace feniko::ui
