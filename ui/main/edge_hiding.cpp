// Edge hiding of the main and detail windows: when the edge timer runs, and what a tick does.
#include "ui/main/edge_hiding.h"

#include "store/settings.h"
#include "ui/common/window_placer.h"
#include "ui/logic/edge_dock.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <utility>

EdgeHiding::EdgeHiding(wxTopLevelWindow& main, const WindowPlacer& mainPlacer,
                       std::function<void()> refreshWanted)
    : main_(main), mainPlacer_(mainPlacer), refreshWanted_(std::move(refreshWanted)) {
    Bind(wxEVT_TIMER, &EdgeHiding::OnTick, this);
}

EdgeHiding::~EdgeHiding() {
    stopped_ = true;
    timer_.Stop();
    if (watching_) {
        StopWatching(&main_);
        main_.Unbind(wxEVT_DISPLAY_CHANGED, &EdgeHiding::OnPlaceChanged<wxDisplayChangedEvent>, this);
    }
    // A window hidden at an edge gives its strip back: other windows may use that edge again.
    mainDocker_.ReleaseEdge(&main_);
    if (detail_) {
        StopWatching(detail_);
        detailDocker_.ReleaseEdge(detail_);
    }
}

void EdgeHiding::Start() {
    if (watching_)
        return;
    watching_ = true;
    Watch(&main_);
    main_.Bind(wxEVT_DISPLAY_CHANGED, &EdgeHiding::OnPlaceChanged<wxDisplayChangedEvent>, this);
}

void EdgeHiding::SetDetail(wxTopLevelWindow* detail, const WindowPlacer* detailPlacer) {
    if (detail_) {
        detailDocker_.ReleaseEdge(detail_);
        StopWatching(detail_);
    }
    detail_ = detail;
    detailPlacer_ = detailPlacer;
    if (detail_)
        Watch(detail_);
}

void EdgeHiding::Watch(wxWindow* window) {
    window->Bind(wxEVT_MOVE, &EdgeHiding::OnPlaceChanged<wxMoveEvent>, this);
    window->Bind(wxEVT_SIZE, &EdgeHiding::OnPlaceChanged<wxSizeEvent>, this);
    window->Bind(wxEVT_SHOW, &EdgeHiding::OnPlaceChanged<wxShowEvent>, this);
}

void EdgeHiding::StopWatching(wxWindow* window) {
    window->Unbind(wxEVT_MOVE, &EdgeHiding::OnPlaceChanged<wxMoveEvent>, this);
    window->Unbind(wxEVT_SIZE, &EdgeHiding::OnPlaceChanged<wxSizeEvent>, this);
    window->Unbind(wxEVT_SHOW, &EdgeHiding::OnPlaceChanged<wxShowEvent>, this);
}

void EdgeHiding::Update() {
    if (stopped_)
        return;
    const int screenWidth = wxGetDisplaySize().GetWidth();
    const bool wanted = Settings::Instance().GetAutoDock() &&
                        ((main_.IsShown() && InEdgeZone(screenWidth, main_.GetRect())) ||
                         (detail_ && detail_->IsShown() && InEdgeZone(screenWidth, detail_->GetRect())));
    if (wanted && !timer_.IsRunning())
        timer_.Start(100);
    else if (!wanted && timer_.IsRunning())
        timer_.Stop();
}

void EdgeHiding::OnTick(wxTimerEvent&) {
    Settings& s = Settings::Instance();
    if (stopped_ || !s.GetAutoDock())
        return;
    // A window hidden with the hotkey is not at an edge: it stays as it is. A window still being
    // placed is left to its placer, which would undo the edge's move.
    const bool main = main_.IsShown() && mainPlacer_.HasSettled() && mainDocker_.Step(&main_, s.mainDocked);
    const bool detail = detail_ && detail_->IsShown() && detailPlacer_->HasSettled() &&
                        detailDocker_.Step(detail_, s.detailDocked);
    if (EdgeTickWantsRefresh(main, detail, s.GetEnableAlarm() && !s.GetAlertRecords().empty()))
        refreshWanted_();
    Update();
}

void EdgeHiding::StopHiding() {
    // Edge hiding is over: a window hidden now comes back where it was and gives its strip back,
    // rather than staying a pixel wide until the user finds it.
    Settings& s = Settings::Instance();
    mainDocker_.StopHiding(&main_, s.mainDocked);
    if (detail_)
        detailDocker_.StopHiding(detail_, s.detailDocked);
}

void EdgeHiding::BringBackMain() {
    // A window hidden at an edge comes back where it was and stays until the pointer has been
    // over it, as if the pointer had brought it out.
    if (Settings& s = Settings::Instance(); s.mainDocked)
        mainDocker_.BringBack(&main_, s.mainDocked);
}
