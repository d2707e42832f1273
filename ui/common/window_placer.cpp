#include "ui/common/window_placer.h"

#include "ui/logic/window_placement.h"

#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {

constexpr int kTickMs = 40;
// How long a window manager gets to put the window where it wants before the placement ends.
constexpr int kPatienceMs = 2500;
// With a window manager, the window must stay at its rectangle this many ticks before the
// placement ends: the window manager's own move may arrive a little after the map.
constexpr int kStableTicks = 4;
constexpr int kMaxCorrections = 3;

bool HasWindowManager() {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen || !GDK_IS_X11_SCREEN(screen))
        return true; // be patient where we cannot tell
    const char* name = gdk_x11_screen_get_window_manager_name(screen);
    return name && g_strcmp0(name, "unknown") != 0;
}

GtkWidget* WidgetOf(wxTopLevelWindow* window) {
    return GTK_WIDGET(window->GetHandle());
}

bool IsOnScreen(wxTopLevelWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(WidgetOf(window));
    return gdkWindow && gdk_window_is_viewable(gdkWindow);
}

} // namespace

WindowPlacer::WindowPlacer(wxTopLevelWindow* window) : window_(window), timer_(this) {
    Bind(wxEVT_TIMER, &WindowPlacer::OnTick, this);
    // "map-event" arrives when the X server has mapped the window, after a window manager placed it.
    mapHandler_ =
        g_signal_connect_after(WidgetOf(window_), "map-event", G_CALLBACK(&WindowPlacer::OnMapEvent), this);
}

WindowPlacer::~WindowPlacer() {
    timer_.Stop();
    if (mapHandler_)
        g_signal_handler_disconnect(WidgetOf(window_), mapHandler_);
}

int WindowPlacer::OnMapEvent(void*, void*, void* self) {
    static_cast<WindowPlacer*>(self)->OnMapped();
    return FALSE; // let GTK and the toolkit handle the event too
}

void WindowPlacer::PlaceAt(const wxRect& rect) {
    pending_ = true;
    settled_ = false;
    corrections_ = stableTicks_ = 0;
    // -1 is a position like any other here (a window one pixel past the left edge).
    window_->SetSize(rect.x, rect.y, rect.width, rect.height, wxSIZE_ALLOW_MINUS_ONE);
    // The toolkit keeps the size within the window's minimum: that is the size to expect.
    target_ = wxRect(rect.GetPosition(), window_->GetSize());
    if (window_->IsShown() && IsOnScreen(window_))
        OnMapped();
}

void WindowPlacer::OnMapped() {
    if (!pending_ || timer_.IsRunning())
        return;
    elapsedMs_ = 0;
    timer_.Start(kTickMs);
}

void WindowPlacer::OnTick(wxTimerEvent&) {
    elapsedMs_ += kTickMs;
    if (!window_->IsShown()) {
        timer_.Stop(); // hidden again before it settled: go on at the next map
        return;
    }
    if (window_->GetRect() == target_) {
        if (!HasWindowManager() || ++stableTicks_ >= kStableTicks)
            Settle();
        return;
    }
    stableTicks_ = 0;
    // Never fight a user who already drags the window.
    if (corrections_ < kMaxCorrections && !wxGetMouseState().LeftIsDown()) {
        ++corrections_;
        window_->SetSize(target_.x, target_.y, target_.width, target_.height, wxSIZE_ALLOW_MINUS_ONE);
    }
    if (elapsedMs_ >= kPatienceMs)
        Settle();
}

void WindowPlacer::Settle() {
    timer_.Stop();
    pending_ = false;
    settled_ = true;
    settledRect_ = window_->GetRect();
}

bool WindowPlacer::MovedSinceSettled() const {
    return settled_ && window_->GetRect() != settledRect_;
}

wxRect FitToDisplays(const wxRect& stored) {
    std::vector<ScreenRect> displays;
    size_t primary = 0;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxDisplay display(i);
        const wxRect r = display.GetGeometry();
        if (display.IsPrimary())
            primary = displays.size();
        displays.push_back({r.x, r.y, r.width, r.height});
    }
    const ScreenRect placed =
        PlaceOnDisplays({stored.x, stored.y, stored.width, stored.height}, displays, primary);
    return wxRect(placed.x, placed.y, placed.width, placed.height);
}
