#pragma once

#include <QPalette>

namespace feniko::ui {

// The colours of the white pages, given the desktop's palette.
//
// The pages were designed light: dark text on white, white edit boxes with
// dark text, light button faces under the maroon captions, and their fixed
// colours (maroon, red, blue, grey) assume that. A light desktop palette is
// kept as it is, so that the pages match the rest of a light desktop (its
// selection colour included); only the page background and the edit boxes are
// white. A dark desktop palette would turn the ordinary texts light grey on
// white and the buttons dark under maroon captions, so the pages then take the
// classic light colours of their own. The window frame, menus, tabs and
// message boxes follow the desktop either way.
//
// The returned palette sets only the roles that the pages override; the rest
// come from the desktop palette.
QPalette PagePalette(const QPalette& desktop);

// Whether every text colour of the palette is darker than the background
// that it is drawn on (window text on window, text on base, button text on
// button).
bool IsLightPalette(const QPalette& palette);

}  // namespace feniko::ui
