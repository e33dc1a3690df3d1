// Waits until a top-level window with the given name is mapped, then asks it
// to close the way a window manager does (WM_DELETE_WINDOW).
// Usage: wm_close <window name> [seconds to wait]; exits 0 once the request is sent.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Reports true only for a window that is currently viewable and whose name, as fetched by
// XFetchName, equals the given name exactly. An unmapped or unnamed window, or one whose
// attributes cannot be read, counts as no match.
bool isMappedWithName(Display* display, Window window, const std::string& name)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    char* windowName = nullptr;
    if (!XFetchName(display, window, &windowName) || windowName == nullptr)
        return false;
    const bool same = name == windowName;
    // XFetchName allocated the name, so it is released with XFree once the comparison is done.
    XFree(windowName);
    return same;
}

// Searches depth first from parent, testing the parent itself before its children. Children are
// visited in the order XQueryTree returns them, and the first match ends the loop. Returns 0 when
// nothing matches or the tree query fails.
Window findWindow(Display* display, Window parent, const std::string& name)
{
    if (isMappedWithName(display, parent, name))
        return parent;
    Window root = 0, parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
        found = findWindow(display, children[i], name);
    if (children)
        XFree(children);
    return found;
}

// Builds the ClientMessage that a window manager sends: type WM_PROTOCOLS, 32-bit format, the
// WM_DELETE_WINDOW atom in the first long and the timestamp in the second. It is sent straight to
// the window with no event mask, so it goes to the client that owns the window.
void requestClose(Display* display, Window window)
{
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Flushes so the request reaches the server before the program moves on to close the display.
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: wm_close <window name> [seconds]\n");
        return 2;
    }
    const std::string name = argv[1];
    // atoi turns a non-numeric count into 0, so such an argument leaves about one search before
    // giving up.
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wm_close: no display\n");
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Window window = 0;
    // Polls every 20 ms, walking the whole tree from the root each time. The deadline is only
    // checked after a failed search, so a window found late still counts.
    while ((window = findWindow(display, DefaultRootWindow(display), name)) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "wm_close: no mapped window named '%s'\n", name.c_str());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    requestClose(display, window);
    XCloseDisplay(display);
    return 0;
}
