#include "ui/main/minute_chart_panel.h"

#include "base/quote_format.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const wxColour kGrid(190, 190, 190);
const wxColour kNote(128, 128, 128);

const char* const kTimeLabels[3] = {"09:30", "11:30/13:00", "15:00"};

// The price at the scale's top, middle and bottom.
double MarkPrice(const PriceScale& s, int which) {
    return which == 0 ? s.prevClose + s.span : which == 1 ? s.prevClose : s.prevClose - s.span;
}

wxString MarkPriceText(const PriceScale& s, int which) {
    return FormatPrice(std::max(0.0, MarkPrice(s, which)));
}

bool WidthsFit(const ChartLabelWidths& widths, const MinuteChartView& view) {
    return widths.measured && widths.scale.prevClose == view.scale.prevClose &&
           widths.scale.span == view.scale.span && widths.font == view.font;
}

ChartLabelWidths Measure(wxGraphicsContext& gc, const MinuteChartView& view) {
    ChartLabelWidths widths;
    widths.scale = view.scale;
    widths.font = view.font;
    gc.SetFont(view.font, *wxBLACK);
    double h = 0;
    for (int which = 0; which < 3; ++which) {
        gc.GetTextExtent(MarkPriceText(view.scale, which), &widths.prices[which], &h);
        gc.GetTextExtent(kTimeLabels[which], &widths.times[which], &h);
    }
    widths.measured = true;
    return widths;
}

int ToneIndex(double value, double reference) {
    return value > reference ? 0 : value < reference ? 1 : 2;
}

void AddLine(wxGraphicsPath& path, double x1, double y1, double x2, double y2) {
    path.MoveToPoint(x1, y1);
    path.AddLineToPoint(x2, y2);
}

} // namespace

wxColour PriceLineColour(const MinuteChartView& view) {
    return view.equal;
}

wxColour AverageLineColour() {
    return wxColour(230, 150, 0);
}

void MeasureLabelWidths(wxGraphicsContext& gc, MinuteChartView& view) {
    if (!WidthsFit(view.widths, view))
        view.widths = Measure(gc, view);
}

void MeasureLabels(wxGraphicsContext& gc, MinuteChartView& view) {
    gc.SetFont(view.font, *wxBLACK);
    view.labelWidth = 0;
    view.textHeight = 0;
    const PriceScale& s = view.scale;
    for (const wxString& text :
         {MarkPriceText(s, 0), MarkPriceText(s, 2), ChangeText(MarkPrice(s, 0), s.prevClose)}) {
        double w = 0, h = 0;
        gc.GetTextExtent(text, &w, &h);
        view.labelWidth = std::max(view.labelWidth, w);
        view.textHeight = std::max(view.textHeight, h);
    }
    MeasureLabelWidths(gc, view);
}

void DrawMinuteChartLayer(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height) {
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc.SetBrush(wxBrush(view.background));
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.DrawRectangle(0, 0, width, height);

    const ChartLayout l = LayoutChart(width, height, view.labelWidth, view.textHeight);
    const ChartArea& p = l.price;
    const ChartArea& v = l.volume;
    if (p.width <= 0 || p.height <= 0)
        return;
    const ChartLabelWidths widths = WidthsFit(view.widths, view) ? view.widths : Measure(gc, view);

    // Frame and grid (quarters of the price range, the hours, the lunch break) as one path, so
    // that they are stroked at once.
    wxGraphicsPath grid = gc.CreatePath();
    grid.AddRectangle(p.left, p.top, p.width, p.height);
    if (v.height > 0)
        grid.AddRectangle(v.left, v.top, v.width, v.height);
    for (const double y : {p.top + p.height / 4, p.top + p.height * 3 / 4})
        AddLine(grid, p.left, y, p.Right(), y);
    for (const int slot : {60, 120, 180}) {
        const double x = SlotX(slot, p.left, p.width);
        AddLine(grid, x, p.top, x, p.Bottom());
        if (v.height > 0)
            AddLine(grid, x, v.top, x, v.Bottom());
    }
    gc.SetPen(wxPen(kGrid, 1));
    gc.StrokePath(grid);
    const double middle = p.top + p.height / 2;
    gc.SetPen(wxPen(kNote, 1, wxPENSTYLE_DOT));
    gc.StrokeLine(p.left, middle, p.Right(), middle);

    // The labels' fonts: one per colour, made once per paint.
    const wxGraphicsFont tones[3] = {gc.CreateFont(view.font, view.up), gc.CreateFont(view.font, view.down),
                                     gc.CreateFont(view.font, view.equal)};
    // Scale labels: prices on the left, changes on the right, each in its direction's colour.
    const PriceScale& s = view.scale;
    const double th = view.textHeight;
    if (s.prevClose > 0 || !view.points.empty()) {
        const double ys[3] = {p.top, middle, p.Bottom()};
        for (int which = 0; which < 3; ++which) {
            const double price = MarkPrice(s, which);
            const double y = ys[which] - th / 2;
            gc.SetFont(tones[ToneIndex(price, s.prevClose)]);
            gc.DrawText(MarkPriceText(s, which), p.left - 4 - widths.prices[which], y);
            gc.DrawText(ChangeText(price, s.prevClose), p.Right() + 4, y);
        }
    }
    // Time labels under the bars: the open at the left, the lunch break centred, the close at the right.
    gc.SetFont(tones[2]);
    const double timeX[3] = {p.left, p.left + p.width / 2 - widths.times[1] / 2, p.Right() - widths.times[2]};
    for (int which = 0; which < 3; ++which)
        gc.DrawText(kTimeLabels[which], timeX[which], l.timeLabelTop);

    if (view.points.empty()) {
        if (!view.emptyText.empty()) {
            double w = 0, h = 0;
            gc.SetFont(view.font, kNote);
            gc.GetTextExtent(view.emptyText, &w, &h);
            gc.DrawText(view.emptyText, p.left + (p.width - w) / 2, middle - h - 2);
        }
    } else {
        // Volume bars, each minute coloured by its move against the minute before, in the
        // minutes' order; the brush changes only with the colour. Whole pixels without smoothing:
        // crisp bars, and far cheaper than smoothing every bar's edges.
        const double largest = LargestVolume(view.points);
        const double barWidth = std::max(1.0, p.width / kMinuteSlots * 0.7);
        if (largest > 0 && v.height > 0) {
            const wxGraphicsBrush brushes[3] = {gc.CreateBrush(wxBrush(view.up)),
                                                gc.CreateBrush(wxBrush(view.down)),
                                                gc.CreateBrush(wxBrush(view.equal))};
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetAntialiasMode(wxANTIALIAS_NONE);
            const double width = std::max(1.0, std::round(barWidth));
            int brush = -1;
            double before = s.prevClose > 0 ? s.prevClose : view.points.front().price;
            for (const ChartPoint& point : view.points) {
                const double h = point.volume / largest * (v.height - 1);
                if (h > 0) {
                    const int tone = ToneIndex(point.price, before);
                    if (tone != brush) {
                        gc.SetBrush(brushes[tone]);
                        brush = tone;
                    }
                    const double left = std::round(SlotX(point.slot, v.left, v.width) - width / 2);
                    const double top = std::round(v.Bottom() - h);
                    gc.DrawRectangle(left, top, width, std::round(v.Bottom()) - top);
                }
                before = point.price;
            }
            gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
        }
        // The average line, then the price line over it. Bevelled joins: at a pixel's width they
        // look as the round ones do, and their outline has fewer edges to fill.
        gc.Clip(p.left, p.top, p.width, p.height + 1);
        for (const bool average : {true, false}) {
            wxGraphicsPath path = gc.CreatePath();
            for (size_t i = 0; i < view.points.size(); ++i) {
                const ChartPoint& point = view.points[i];
                const double x = SlotX(point.slot, p.left, p.width);
                const double y = s.Y(average ? point.average : point.price, p.top, p.height);
                if (i == 0)
                    path.MoveToPoint(x, y);
                else
                    path.AddLineToPoint(x, y);
            }
            wxPen pen(average ? AverageLineColour() : PriceLineColour(view), 1);
            pen.SetJoin(wxJOIN_BEVEL);
            gc.SetPen(pen);
            gc.StrokePath(path);
        }
        const ChartPoint& last = view.points.back();
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(PriceLineColour(view)));
        gc.DrawEllipse(SlotX(last.slot, p.left, p.width) - 2, s.Y(last.price, p.top, p.height) - 2, 4, 4);
        gc.ResetClip();
    }
}

void DrawMinuteChartOverlay(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height) {
    const ChartLayout l = LayoutChart(width, height, view.labelWidth, view.textHeight);
    const ChartArea& p = l.price;
    const ChartArea& v = l.volume;
    if (p.width <= 0 || p.height <= 0)
        return;
    const PriceScale& s = view.scale;
    const double th = view.textHeight;
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // The cross-hair on the point under the pointer, and its read-out at the top on the other side.
    if (view.hoverIndex >= 0 && view.hoverIndex < static_cast<int>(view.points.size())) {
        const ChartPoint& point = view.points[static_cast<size_t>(view.hoverIndex)];
        const double x = SlotX(point.slot, p.left, p.width);
        const double y = s.Y(point.price, p.top, p.height);
        wxGraphicsPath cross = gc.CreatePath();
        AddLine(cross, x, p.top, x, v.height > 0 ? v.Bottom() : p.Bottom());
        AddLine(cross, p.left, y, p.Right(), y);
        gc.SetPen(wxPen(kNote, 1, wxPENSTYLE_SHORT_DASH));
        gc.StrokePath(cross);
        // One line where it fits in the plot, else time and price over change and volume.
        const wxString text = HoverText(point, s.prevClose);
        gc.SetFont(view.font, view.equal);
        std::vector<wxString> lines = {text};
        double w = 0, h = 0;
        gc.GetTextExtent(text, &w, &h);
        const size_t split = text.find("  ", text.find("  ") + 2);
        if (w + 6 > p.width && split != wxString::npos) {
            lines = {text.substr(0, split), text.substr(split + 2)};
            double w2 = 0;
            gc.GetTextExtent(lines[0], &w, &h);
            gc.GetTextExtent(lines[1], &w2, &h);
            w = std::max(w, w2);
        }
        const double boxX = x < p.left + p.width / 2 ? p.Right() - w - 5 : p.left + 1;
        gc.SetPen(wxPen(kGrid, 1));
        gc.SetBrush(wxBrush(view.background));
        gc.DrawRectangle(boxX, p.top + 1, w + 4, h * static_cast<double>(lines.size()) + 2);
        for (size_t i = 0; i < lines.size(); ++i)
            gc.DrawText(lines[i], boxX + 2, p.top + 2 + h * static_cast<double>(i));
    }
    if (!view.note.empty()) {
        // Inside the plot: a long error text is cut rather than drawn over the labels.
        gc.Clip(p.left, p.top, p.width, p.height);
        gc.SetFont(view.font, kNote);
        gc.DrawText(view.note, p.left + 2, p.Bottom() - th - 2);
        gc.ResetClip();
    }
}

void DrawMinuteChart(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height) {
    DrawMinuteChartLayer(gc, view, width, height);
    DrawMinuteChartOverlay(gc, view, width, height);
}

// ---- the panel ----

MinuteChartPanel::MinuteChartPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    view_.font = GetFont();
    view_.font.SetFractionalPointSize(std::max(6.0, view_.font.GetFractionalPointSize() - 1));
    Rebuild();
    Bind(wxEVT_PAINT, &MinuteChartPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &MinuteChartPanel::OnSize, this);
    Bind(wxEVT_MOTION, &MinuteChartPanel::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &MinuteChartPanel::OnLeave, this);
}

MinuteChartPanel::~MinuteChartPanel() {
    Unbind(wxEVT_PAINT, &MinuteChartPanel::OnPaint, this);
    Unbind(wxEVT_SIZE, &MinuteChartPanel::OnSize, this);
    Unbind(wxEVT_MOTION, &MinuteChartPanel::OnMotion, this);
    Unbind(wxEVT_LEAVE_WINDOW, &MinuteChartPanel::OnLeave, this);
}

void MinuteChartPanel::SetLine(const std::vector<MinutePoint>& rows, double prevClose) {
    rows_ = rows;
    view_.prevClose = prevClose;
    view_.emptyText.clear();
    Rebuild();
}

void MinuteChartPanel::ClearLine(const wxString& text) {
    rows_.clear();
    view_.emptyText = text;
    view_.hoverIndex = -1;
    Rebuild();
}

void MinuteChartPanel::SetPrevClose(double prevClose) {
    if (prevClose == view_.prevClose)
        return;
    view_.prevClose = prevClose;
    Rebuild();
}

void MinuteChartPanel::ExtendWithPrice(double price, int minuteOfDay) {
    if (::ExtendWithPrice(rows_, price, minuteOfDay))
        Rebuild();
}

void MinuteChartPanel::SetNote(const wxString& note) {
    if (note == view_.note)
        return;
    view_.note = note;
    Refresh();
}

void MinuteChartPanel::SetColours(const wxColour& up, const wxColour& down, const wxColour& equal,
                                  const wxColour& background) {
    if (up == view_.up && down == view_.down && equal == view_.equal && background == view_.background)
        return;
    view_.up = up;
    view_.down = down;
    view_.equal = equal;
    view_.background = background;
    Invalidate();
}

wxString MinuteChartPanel::GetHoverText() const {
    if (view_.hoverIndex < 0 || view_.hoverIndex >= static_cast<int>(view_.points.size()))
        return wxString();
    return HoverText(view_.points[static_cast<size_t>(view_.hoverIndex)], view_.scale.prevClose);
}

wxPoint MinuteChartPanel::PointPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(view_.points.size()))
        return wxDefaultPosition;
    const ChartPoint& point = view_.points[static_cast<size_t>(index)];
    const ChartArea p = Areas().price;
    return wxPoint(static_cast<int>(std::lround(SlotX(point.slot, p.left, p.width))),
                   static_cast<int>(std::lround(view_.scale.Y(point.price, p.top, p.height))));
}

void MinuteChartPanel::Rebuild() {
    view_.points = ChartPoints(rows_);
    view_.scale = ScaleFor(view_.points, view_.prevClose);
    if (view_.hoverIndex >= static_cast<int>(view_.points.size()))
        view_.hoverIndex = -1;
    view_.labelWidth = 0;
    view_.textHeight = 0;
    for (const wxString& text :
         {FormatPrice(view_.scale.prevClose + view_.scale.span),
          ChangeText(view_.scale.prevClose + view_.scale.span, view_.scale.prevClose)}) {
        int w = 0, h = 0;
        GetTextExtent(text, &w, &h, nullptr, nullptr, &view_.font);
        view_.labelWidth = std::max(view_.labelWidth, static_cast<double>(w));
        view_.textHeight = std::max(view_.textHeight, static_cast<double>(h));
    }
    Invalidate();
}

ChartLayout MinuteChartPanel::Areas() const {
    const wxSize size = GetClientSize();
    return LayoutChart(size.x, size.y, view_.labelWidth, view_.textHeight);
}

void MinuteChartPanel::SetHover(int index) {
    if (index == view_.hoverIndex)
        return;
    view_.hoverIndex = index;
    Refresh();
}

void MinuteChartPanel::Invalidate() {
    layerStale_ = true;
    Refresh();
}

void MinuteChartPanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const double scale = GetContentScaleFactor();
    if (!layer_.IsOk() || layer_.GetLogicalSize() != size || layer_.GetScaleFactor() != scale) {
        layer_.CreateWithDIPSize(size, scale, 24);
        layerStale_ = true;
    }
    if (layerStale_) {
        wxMemoryDC memory(layer_);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(memory));
        if (!gc)
            return;
        MeasureLabelWidths(*gc, view_); // once per scale
        DrawMinuteChartLayer(*gc, view_, size.x, size.y);
        gc.reset();
        memory.SelectObject(wxNullBitmap);
        layerStale_ = false;
    }
    dc.DrawBitmap(layer_, 0, 0);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (gc)
        DrawMinuteChartOverlay(*gc, view_, size.x, size.y);
}

void MinuteChartPanel::OnSize(wxSizeEvent& event) {
    Invalidate();
    event.Skip();
}

void MinuteChartPanel::OnMotion(wxMouseEvent& event) {
    const ChartLayout l = Areas();
    const wxPoint at = event.GetPosition();
    const bool inside = at.x >= l.price.left && at.x <= l.price.Right() && at.y >= l.price.top &&
                        at.y <= std::max(l.price.Bottom(), l.volume.Bottom());
    SetHover(inside ? PointAtSlot(view_.points, SlotAtX(at.x, l.price.left, l.price.width)) : -1);
    event.Skip();
}

void MinuteChartPanel::OnLeave(wxMouseEvent& event) {
    SetHover(-1);
    event.Skip();
}
