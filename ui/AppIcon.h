#pragma once

#include <QIcon>

namespace feniko::ui {

// The application icon: the two coin stacks, with simplified drawings for the
// small sizes where the full one would blur. On Windows it is the icon
// compiled into the executable, the one Explorer shows for the program. Also makes sure the artwork
// resources of this library are registered.
QIcon AppIcon();

// Registers the artwork resources (and the system fonts for their texts);
// needed once before any ":/art/" path is used, since they live in a static
// library.
void RegisterArtwork();

}  // namespace feniko::ui
