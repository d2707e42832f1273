#include "ui/common/window_placer.h"

#include "platform/window_manager.h"
#include "ui/logic/window_placement.h"

#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace {

constexpr int kTickMs = 40;
// How long a window manager gets to put the window where it wants before the placement ends.
constexpr int kPatienceMs = 2500;
// With a window manager, the window must stay at its rectangle this many ticks before the
// placement ends: the window manager's own move may arrive a little after the map.
constexpr int kStableTicks = 4;
constexpr int kMaxCorrections = 3;

} // namespace

WindowPlacer::WindowPlacer(wxTopLevelWindow* window)
    : window_(window), timer_(this), mapWatch_(window, [this] { OnMapped(); }) {
    Bind(wxEVT_TIMER, &WindowPlacer::OnTick, this);
}

WindowPlacer::~WindowPlacer() {
    timer_.Stop();
}

void WindowPlacer::PlaceAt(const wxRect& rect) {
    pending_ = true;
    settled_ = false;
    corrections_ = stableTicks_ = 0;
    // -1 is a position like any other here (a window one pixel past the left edge).
    window_->SetSize(rect.x, rect.y, rect.width, rect.height, wxSIZE_ALLOW_MINUS_ONE);
    // The toolkit keeps the size within the window's minimum: that is the size to expect.
    target_ = wxRect(rect.GetPosition(), window_->GetSize());
    if (window_->IsShown() && IsWindowOnScreen(window_))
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
