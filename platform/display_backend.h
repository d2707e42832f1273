#pragma once

// Picks the toolkit's display back end before the toolkit starts. On Linux that is X11, also
// under Wayland (through XWayland): the global hotkey and window placement rely on it.
void ChooseDisplayBackend();
