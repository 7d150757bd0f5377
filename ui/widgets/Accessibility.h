#pragma once

namespace feniko::ui {

class StaticText;

// What a screen reader needs of the window's own controls, through Qt's
// accessibility support (AT-SPI on Linux, UI Automation on Windows):
// - a clickable picture or text is a link with a name and the press action,
//   which runs the same handler as a click;
// - any other picture is a graphic, named where its builder named it (a rate
//   table also carries its table as text, in its description);
// - a page's message line is an alert, and a new message is announced.
// Installed once, before the first window is built.
void InstallAccessibleInterfaces();

// Announces the text that a message line now shows.
void AnnounceMessage(StaticText* line);

}  // namespace feniko::ui
