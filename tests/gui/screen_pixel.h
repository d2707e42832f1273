#pragma once

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#else
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#endif

// The colour on the screen at a point of a window (no compositor: what X shows is what was drawn).
inline wxColour ScreenPixel(wxWindow* window, const wxPoint& at) {
    const wxPoint screen = window->ClientToScreen(at);
#ifdef __WXGTK__
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), screen.x, screen.y, 1, 1);
    if (!pixel)
        return wxColour();
    const guchar* rgb = gdk_pixbuf_get_pixels(pixel);
    const wxColour colour(rgb[0], rgb[1], rgb[2]);
    g_object_unref(pixel);
    return colour;
#else
    wxScreenDC dc;
    wxColour colour;
    dc.GetPixel(screen, &colour);
    return colour;
#endif
}

// What the screen shows over a rectangle of a window, in one read.
inline wxImage ScreenArea(wxWindow* window, const wxRect& area) {
    const wxPoint screen = window->ClientToScreen(area.GetPosition());
#ifdef __WXGTK__
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), screen.x, screen.y,
                                                   area.width, area.height);
    if (!pixels)
        return wxImage();
    wxImage image(area.width, area.height);
    const int stride = gdk_pixbuf_get_rowstride(pixels), channels = gdk_pixbuf_get_n_channels(pixels);
    const guchar* data = gdk_pixbuf_get_pixels(pixels);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const guchar* p = data + y * stride + x * channels;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    g_object_unref(pixels);
    return image;
#else
    wxBitmap bitmap(area.width, area.height, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC dc;
    memory.Blit(0, 0, area.width, area.height, &dc, screen.x, screen.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
#endif
}
