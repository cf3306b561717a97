/*
 * Picks the object that reports and changes the display mode: a test override while one is
 * installed, XRandR when built with it and running on xcb, otherwise a display that refuses both.
 * Each XRandR call opens its own connection through MainOutput. MainOutput finds the primary
 * output, else the first connected one driving a CRTC, then that CRTC and a 1024 x 768 mode the
 * output lists. It frees all of these when it goes out of scope.
 */
#include "platform/ui/ScreenResolution.h"

#include <QGuiApplication>

#ifdef HAVE_XRANDR
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace {

// The display set by the innermost live ScopedDisplayModes; null means the system's display is
// used.
DisplayModes* g_override = nullptr;

class FixedDisplay : public DisplayModes {
public:
    // Reports nothing and refuses the switch, so callers never offer the change.
    bool CurrentMode(QSize*) override { return false; }
    bool SwitchTo1024x768() override { return false; }
};

#ifdef HAVE_XRANDR
// The main output: the primary one, else the first one that shows a picture.
struct MainOutput {
    Display* dpy = nullptr;
    XRRScreenResources* res = nullptr;
    XRROutputInfo* output = nullptr;
    RROutput outputId = 0;
    XRRCrtcInfo* crtc = nullptr;
    RRMode mode1024 = 0;

    bool Open() {
        dpy = XOpenDisplay(nullptr);
        if (!dpy) return false;
        int eventBase = 0, errorBase = 0;
        if (!XRRQueryExtension(dpy, &eventBase, &errorBase)) return false;
        const Window root = DefaultRootWindow(dpy);
        res = XRRGetScreenResourcesCurrent(dpy, root);
        if (!res) return false;
        RROutput primary = XRRGetOutputPrimary(dpy, root);
        // Pass 0 looks only at the primary output, pass 1 at every output in order. Both stop once
        // a CRTC is found, so the primary wins when it is connected and driving a CRTC.
        for (int pass = 0; pass < 2 && !crtc; ++pass) {
            for (int i = 0; i < res->noutput && !crtc; ++i) {
                if (pass == 0 && res->outputs[i] != primary) continue;
                XRROutputInfo* info = XRRGetOutputInfo(dpy, res, res->outputs[i]);
                if (!info) continue;
                if (info->connection == RR_Connected && info->crtc) {
                    output = info;
                    outputId = res->outputs[i];
                    crtc = XRRGetCrtcInfo(dpy, res, info->crtc);
                } else {
                    XRRFreeOutputInfo(info);
                }
            }
        }
        if (!crtc) return false;
        // The output lists only mode ids; the screen's mode table holds the sizes, so each id is
        // looked up there and the first 1024 x 768 match is kept.
        for (int m = 0; m < output->nmode && !mode1024; ++m)
            for (int k = 0; k < res->nmode; ++k)
                if (res->modes[k].id == output->modes[m] && res->modes[k].width == 1024 &&
                    res->modes[k].height == 768) {
                    mode1024 = res->modes[k].id;
                    break;
                }
        return true;
    }

    ~MainOutput() {
        if (crtc) XRRFreeCrtcInfo(crtc);
        if (output) XRRFreeOutputInfo(output);
        if (res) XRRFreeScreenResources(res);
        if (dpy) XCloseDisplay(dpy);
    }
};

class XRandrDisplay : public DisplayModes {
public:
    bool CurrentMode(QSize* size) override {
        // Each call opens a fresh connection and frees it on return, so the answer follows the
        // display as it is now.
        MainOutput out;
        if (!out.Open() || !out.mode1024) return false;  // nothing we could switch to
        *size = QSize(static_cast<int>(out.crtc->width), static_cast<int>(out.crtc->height));
        return true;
    }

    bool SwitchTo1024x768() override {
        MainOutput out;
        if (!out.Open() || !out.mode1024) return false;
        // Keeps the CRTC's position and rotation and changes only its mode; the CRTC is left
        // driving this one output.
        const Status st = XRRSetCrtcConfig(out.dpy, out.res, out.output->crtc, CurrentTime,
                                           out.crtc->x, out.crtc->y, out.mode1024,
                                           out.crtc->rotation, &out.outputId, 1);
        if (st != RRSetConfigSuccess) return false;
        // With this the only picture shown, the screen shrinks to it too, so
        // nothing lies outside what the monitor shows.
        int active = 0;
        // Counts the CRTCs that have a mode, that is, that show a picture.
        for (int i = 0; i < out.res->ncrtc; ++i) {
            XRRCrtcInfo* info = XRRGetCrtcInfo(out.dpy, out.res, out.res->crtcs[i]);
            if (info && info->mode) ++active;
            if (info) XRRFreeCrtcInfo(info);
        }
        if (active == 1) {
            const int screen = DefaultScreen(out.dpy);
            // Keeps the millimetres per pixel: a screen 1920 pixels and 508 mm wide becomes 508 *
            // 1024 / 1920 = 270 mm, truncated by integer division.
            const int mmWidth = DisplayWidthMM(out.dpy, screen) * 1024 / DisplayWidth(out.dpy, screen);
            const int mmHeight = DisplayHeightMM(out.dpy, screen) * 768 / DisplayHeight(out.dpy, screen);
            XRRSetScreenSize(out.dpy, DefaultRootWindow(out.dpy), 1024, 768, mmWidth, mmHeight);
        }
        // Waits until the server has handled the requests, since the destructor closes the
        // connection right after.
        XSync(out.dpy, False);
        return true;
    }
};
#endif

}  // namespace

// Overrides stack: the previous one is kept and put back on destruction, so scopes must end in the
// reverse order of their creation.
ScopedDisplayModes::ScopedDisplayModes(DisplayModes& display) : previous_(g_override) {
    g_override = &display;
}

ScopedDisplayModes::~ScopedDisplayModes() { g_override = previous_; }

DisplayModes& SystemDisplayModes() {
    if (g_override) return *g_override;
    static FixedDisplay fixed;
#ifdef HAVE_XRANDR
    static XRandrDisplay xrandr;
    // Only the xcb platform talks to an X server; Wayland and offscreen get the fixed display.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return xrandr;
#endif
    return fixed;
}
