/*
 * Copies a rectangle of a window out of the X server as opaque pixels; builds without X11 get
 * versions that decline. read_screen finds the window's X11 handles, checks the rectangle, fetches
 * the image and checks its pixel format, and the first step that fails leaves its reason in
 * `error` and the result empty. The X error code is one global shared by the handler and
 * get_image, so two reads must not overlap.
 */
#include "platform/sdl/screen_readback.hpp"

#include <SDL_syswm.h>

#include <cstring>

#if defined(HRX_X11_READBACK) && defined(SDL_VIDEO_DRIVER_X11)
#define HRX_READS_X11 1
#include <X11/Xutil.h>
#else
#define HRX_READS_X11 0
#endif

namespace hrx {

namespace {

#if HRX_READS_X11
constexpr compose::Pixel kOpaque = 0xFF000000;

// SDL_GetWindowWMInfo refuses a struct whose version is not filled in, so SDL_VERSION comes first.
// On false, info.info.x11 must not be used.
bool x11_window(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

// X reports a bad request through a handler that by default ends the
// process; the check reports it instead.
int x_error_code = 0;
// Xlib ignores the value returned; returning at all keeps the process running.
int note_x_error(Display*, XErrorEvent* e) {
    x_error_code = e->error_code;
    return 0;
}

// The X server answers only for a rectangle of a mapped window wholly on the screen.
std::string unreadable(Display* display, Window window, const SDL_Rect& area) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display, window, &a)) return "the X server knows no such window";
    if (a.map_state != IsViewable) return "the window is not on the screen";
    if (area.x < 0 || area.y < 0 || area.x + area.w > a.width || area.y + area.h > a.height)
        return "the area is not inside the window";
    int x = 0, y = 0;
    Window child = 0;
    // The screen's bounds are in root window coordinates, so the corner is converted first. On a
    // screen 1920 wide, an area 200 wide at x 20 of a window at 1800 starts at 1820 and ends at
    // 2020: refused.
    XTranslateCoordinates(display, window, a.root, area.x, area.y, &x, &y, &child);
    if (x < 0 || y < 0 || x + area.w > WidthOfScreen(a.screen) || y + area.h > HeightOfScreen(a.screen))
        return "part of the window is off the screen";
    return "";
}

XImage* get_image(Display* display, Window window, const SDL_Rect& area, std::string& error) {
    // Errors of requests already queued arrive here, under the old handler, and are not taken for
    // this read's.
    XSync(display, False);
    x_error_code = 0;
    auto before = XSetErrorHandler(note_x_error);
    XImage* image = XGetImage(display, window, area.x, area.y, static_cast<unsigned>(area.w),
                              static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(before);
    if (!image || x_error_code)
        error = "the X server gave no image of the window (error " + std::to_string(x_error_code) + ")";
    if (image && x_error_code) {
        XDestroyImage(image);
        image = nullptr;
    }
    return image;
}
#endif

}  // namespace

bool can_read_screen(SDL_Window* window) {
#if HRX_READS_X11
    SDL_SysWMinfo info;
    return x11_window(window, info);
#else
    (void)window;
    return false;
#endif
}

std::vector<compose::Pixel> read_screen(SDL_Window* window, const SDL_Rect& area, std::string& error) {
    std::vector<compose::Pixel> pixels;
#if HRX_READS_X11
    SDL_SysWMinfo info;
    if (!x11_window(window, info)) {
        error = "the window is not on an X11 display";
        return pixels;
    }
    Display* display = info.info.x11.display;
    error = unreadable(display, info.info.x11.window, area);
    if (!error.empty()) return pixels;
    XImage* image = get_image(display, info.info.x11.window, area, error);
    if (!image) return pixels;
    // A TrueColor visual of 8 bits a channel, as SDL's windows on a 24-bit screen.
    if (image->bits_per_pixel != 32 || image->red_mask != 0xFF0000 || image->green_mask != 0xFF00 ||
        image->blue_mask != 0xFF || image->byte_order != LSBFirst) {
        error = "the X server's image of the window is in a format not read here (" +
                std::to_string(image->bits_per_pixel) + " bits a pixel)";
        XDestroyImage(image);
        return pixels;
    }
    pixels.resize(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y) {
        compose::Pixel* row = pixels.data() + static_cast<std::size_t>(y) * area.w;
        // The server may pad its rows, so the source steps by bytes_per_line and the copy by
        // area.w.
        std::memcpy(row, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    static_cast<std::size_t>(area.w) * sizeof(compose::Pixel));
        // The top byte lies outside the colour masks checked above, so alpha is set here.
        for (int x = 0; x < area.w; ++x) row[x] |= kOpaque;
    }
    XDestroyImage(image);
#else
    (void)window;
    (void)area;
    error = "this build reads no screen back (no X11)";
#endif
    return pixels;
}

}  // namespace hrx
