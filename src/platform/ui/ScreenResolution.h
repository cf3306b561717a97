#pragma once
#include <QSize>

// The display mode the program is laid out for, and switching to it where
// the display can be changed: on X11 through XRandR, for the session only
// (nothing is stored). Elsewhere (Wayland, offscreen, no XRandR) the display
// cannot be changed and nothing offers it.

// A screen is offered the change only when it matches neither number:
// 1280 x 768 and 1024 x 600 are not asked.
inline bool ScreenSizeNeedsChange(QSize size) {
    return size.width() != 1024 && size.height() != 768;
}

class DisplayModes {
public:
    virtual ~DisplayModes() = default;
    // The current mode of the main display, and whether 1024 x 768 can be
    // set on it. False when the display cannot be changed at all.
    virtual bool CurrentMode(QSize* size) = 0;
    // Switches the main display to 1024 x 768 for this session.
    virtual bool SwitchTo1024x768() = 0;
};

// XRandR on an X11 display; on any other platform a DisplayModes that can
// change nothing. While a ScopedDisplayModes lives, its display instead.
DisplayModes& SystemDisplayModes();

// Puts a display of the caller's in place of the system's for as long as it
// lives (tests: a screen of a given size, answers recorded).
class ScopedDisplayModes {
public:
    explicit ScopedDisplayModes(DisplayModes& display);
    ~ScopedDisplayModes();
    ScopedDisplayModes(const ScopedDisplayModes&) = delete;
    ScopedDisplayModes& operator=(const ScopedDisplayModes&) = delete;

private:
    DisplayModes* previous_;
};
