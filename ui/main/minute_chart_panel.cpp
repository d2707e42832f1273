/*
 * Draws the intraday minute chart with a graphics context and hosts it in a panel. Drawing is
 * split into a layer (background, grid, scale and time labels, volume bars, average and price
 * lines) and an overlay (cross-hair, read-out, note), and both lay the chart out with LayoutChart
 * from the view's labelWidth and textHeight. The panel keeps the fetched rows and a
 * MinuteChartView. Each data setter runs Rebuild, which recomputes points, scale and label metrics
 * and marks the cached layer bitmap stale. OnPaint redraws that bitmap only when it is stale or
 * when the client size or content scale changed, copies it, then draws the overlay on top, so a
 * pointer move that changes only hoverIndex repaints just the overlay.
 */
#include "ui/main/minute_chart_panel.h"

#include "base/quote_format.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// Used for the frames, the grid lines and the read-out box's border.
const wxColour kGrid(190, 190, 190);
// Grey used for the dotted previous-close line, the cross-hair, the empty text and the note.
const wxColour kNote(128, 128, 128);

// Indexed 0..2 as open, lunch break and close; ChartLabelWidths::times and TimeLabelX use the same
// index.
const char* const kTimeLabels[3] = {"09:30", "11:30/13:00", "15:00"};

// The labels' fonts, one per tone (ChartTone's order), made once per paint.
using ToneFonts = std::array<wxGraphicsFont, 3>;

// The brushes and ToneFonts below are listed as up, down, equal, so a tone's value picks its entry
// directly.
size_t Index(ChartTone tone) {
    return static_cast<size_t>(tone);
}

// Cached widths count only while the price scale (prevClose and span) and the font match the ones
// they were measured with; measured=false keeps a default-constructed cache from ever matching.
bool WidthsFit(const ChartLabelWidths& widths, const MinuteChartView& view) {
    return widths.measured && widths.scale.prevClose == view.scale.prevClose &&
           widths.scale.span == view.scale.span && widths.font == view.font;
}

// Measures the three mark price texts and the three time labels with the view's font; the heights
// are thrown away, because textHeight comes from Rebuild or MeasureLabels.
ChartLabelWidths Measure(wxGraphicsContext& gc, const MinuteChartView& view) {
    ChartLabelWidths widths;
    widths.scale = view.scale;
    widths.font = view.font;
    // Black only satisfies SetFont; a text's extent does not depend on its colour.
    gc.SetFont(view.font, *wxBLACK);
    double h = 0;
    for (int which = 0; which < 3; ++which) {
        gc.GetTextExtent(MarkPriceText(view.scale, which), &widths.prices[which], &h);
        gc.GetTextExtent(kTimeLabels[which], &widths.times[which], &h);
    }
    widths.measured = true;
    return widths;
}

void AddLine(wxGraphicsPath& path, const ChartLine& line) {
    path.MoveToPoint(line.from.x, line.from.y);
    path.AddLineToPoint(line.to.x, line.to.y);
}

void AddRectangle(wxGraphicsPath& path, const ChartArea& area) {
    path.AddRectangle(area.left, area.top, area.width, area.height);
}

// Fills the whole width x height with no outline, so the cached layer keeps no pixels from an
// earlier draw.
void DrawBackground(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height) {
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc.SetBrush(wxBrush(view.background));
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.DrawRectangle(0, 0, width, height);
}

// The frames and the grid as one path, so that they are stroked at once, and the dotted
// previous-close line.
void DrawGrid(wxGraphicsContext& gc, const MinuteChartPlot& plot) {
    const ChartArea& p = plot.layout.price;
    wxGraphicsPath grid = gc.CreatePath();
    AddRectangle(grid, p);
    // A volume area of zero height gets no frame.
    if (plot.layout.volume.height > 0)
        AddRectangle(grid, plot.layout.volume);
    for (const ChartLine& line : plot.grid)
        AddLine(grid, line);
    // A single one-pixel stroke covers every frame and grid line.
    gc.SetPen(wxPen(kGrid, 1));
    gc.StrokePath(grid);
    // The dotted line runs across the full width of the price area at plot.middle.
    gc.SetPen(wxPen(kNote, 1, wxPENSTYLE_DOT));
    gc.StrokeLine(p.left, plot.middle, p.Right(), plot.middle);
}

// Prices on the left, changes on the right, each mark's in its direction's colour.
void DrawScaleLabels(wxGraphicsContext& gc, const MinuteChartView& view, const MinuteChartPlot& plot,
                     const ChartLabelWidths& widths, const ToneFonts& fonts) {
    const ChartArea& p = plot.layout.price;
    for (int which = 0; which < 3; ++which) {
        const ScaleMark& mark = plot.marks[which];
        // Centres each label vertically on its mark's y.
        const double y = mark.y - view.textHeight / 2;
        gc.SetFont(fonts[Index(mark.tone)]);
        // Right-aligns the text 4 px left of the price area using that mark's cached width; for
        // example, a 40 px text with p.left = 60 starts at x = 16.
        gc.DrawText(mark.priceText, p.left - 4 - widths.prices[which], y);
        // The change text starts 4 px right of the area and is left-aligned, so its width is not
        // needed.
        gc.DrawText(mark.changeText, p.Right() + 4, y);
    }
}

// Under the bars: the open at the left, the lunch break centred, the close at the right.
void DrawTimeLabels(wxGraphicsContext& gc, const MinuteChartPlot& plot, const ChartLabelWidths& widths,
                    const wxGraphicsFont& font) {
    // All three time labels use the equal-tone font passed in.
    gc.SetFont(font);
    for (int which = 0; which < 3; ++which)
        gc.DrawText(kTimeLabels[which], TimeLabelX(plot.layout.price, which, widths.times[which]),
                    plot.layout.timeLabelTop);
}

// The text that stands for a missing line, above the middle.
void DrawEmptyText(wxGraphicsContext& gc, const MinuteChartView& view, const MinuteChartPlot& plot) {
    if (view.emptyText.empty())
        return;
    const ChartArea& p = plot.layout.price;
    double w = 0, h = 0;
    gc.SetFont(view.font, kNote);
    gc.GetTextExtent(view.emptyText, &w, &h);
    // Centred across the price area, with its bottom 2 px above the middle line.
    gc.DrawText(view.emptyText, p.left + (p.width - w) / 2, plot.middle - h - 2);
}

// The bars in the minutes' order; the brush changes only with the colour. Without smoothing:
// crisp whole-pixel bars, and far cheaper than smoothing every bar's edges.
void DrawVolumeBars(wxGraphicsContext& gc, const MinuteChartView& view, const MinuteChartPlot& plot) {
    if (plot.bars.empty())
        return;
    // Built once per call in ChartTone's order, so Index(bar.tone) selects the brush.
    const wxGraphicsBrush brushes[3] = {gc.CreateBrush(wxBrush(view.up)), gc.CreateBrush(wxBrush(view.down)),
                                        gc.CreateBrush(wxBrush(view.equal))};
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetAntialiasMode(wxANTIALIAS_NONE);
    // Starts at 3, an index no tone has, so the first bar always sets a brush.
    size_t brush = std::size(brushes);
    for (const VolumeBar& bar : plot.bars) {
        // A run of bars with the same tone keeps its brush; for example, tones up, up, down switch
        // brushes only twice.
        if (Index(bar.tone) != brush) {
            brush = Index(bar.tone);
            gc.SetBrush(brushes[brush]);
        }
        gc.DrawRectangle(bar.bar.left, bar.bar.top, bar.bar.width, bar.bar.height);
    }
    // Turns smoothing back on for the lines drawn after the bars.
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
}

void StrokeLine(wxGraphicsContext& gc, const std::vector<ChartXY>& line, const wxColour& colour) {
    wxGraphicsPath path = gc.CreatePath();
    // The first point starts the path and each later point extends it, so an empty vector strokes
    // nothing.
    for (size_t i = 0; i < line.size(); ++i) {
        if (i == 0)
            path.MoveToPoint(line[i].x, line[i].y);
        else
            path.AddLineToPoint(line[i].x, line[i].y);
    }
    // Bevelled joins: at a pixel's width they look as the round ones do, and their outline has
    // fewer edges to fill.
    wxPen pen(colour, 1);
    pen.SetJoin(wxJOIN_BEVEL);
    gc.SetPen(pen);
    gc.StrokePath(path);
}

// The average line, then the price line over it with a dot on its last point, inside the plot.
void DrawPriceLines(wxGraphicsContext& gc, const MinuteChartView& view, const MinuteChartPlot& plot) {
    // Without a price line nothing is drawn here, not even the average line.
    if (plot.priceLine.empty())
        return;
    const ChartArea& p = plot.layout.price;
    // The clip is one pixel taller than the area, so points on its bottom edge still show.
    gc.Clip(p.left, p.top, p.width, p.height + 1);
    // The average line goes first so that the price line is stroked over it.
    StrokeLine(gc, plot.averageLine, AverageLineColour());
    StrokeLine(gc, plot.priceLine, PriceLineColour(view));
    const ChartXY& last = plot.priceLine.back();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(PriceLineColour(view)));
    // A 4 x 4 filled dot centred on the last point.
    gc.DrawEllipse(last.x - 2, last.y - 2, 4, 4);
    // Lifts the clip so that later drawing on this context is not confined.
    gc.ResetClip();
}

void DrawCrossHair(wxGraphicsContext& gc, const CrossHair& cross) {
    wxGraphicsPath path = gc.CreatePath();
    AddLine(path, cross.vertical);
    AddLine(path, cross.horizontal);
    // Both hair lines are drawn in a single dashed stroke.
    gc.SetPen(wxPen(kNote, 1, wxPENSTYLE_SHORT_DASH));
    gc.StrokePath(path);
}

// The point's read-out at the top of the plot, on the other side of the cross-hair at x: one line
// where it fits in the plot, else time and price over change and volume.
void DrawReadOut(wxGraphicsContext& gc, const MinuteChartView& view, const ChartArea& price,
                 const ChartPoint& point, double x) {
    const wxString text = HoverText(point, view.scale.prevClose);
    gc.SetFont(view.font, view.equal);
    std::vector<wxString> lines = {text};
    double w = 0, h = 0;
    gc.GetTextExtent(text, &w, &h);
    // Splits the text when it plus 6 px of padding is wider than the price area; for example, a
    // 300 px text over a 250 px area becomes two lines.
    if (w + 6 > price.width)
        lines = SplitHoverText(text);
    // With two lines the box takes the wider line's width; h ends as the last line's height and
    // also spaces the lines.
    if (lines.size() == 2) {
        double w2 = 0;
        gc.GetTextExtent(lines[0], &w, &h);
        gc.GetTextExtent(lines[1], &w2, &h);
        w = std::max(w, w2);
    }
    // PlaceReadOut returns the frame and the text origin for the given side of x, width, height
    // and line count.
    const ReadOutBox box = PlaceReadOut(price, x, w, h, lines.size());
    gc.SetPen(wxPen(kGrid, 1));
    gc.SetBrush(wxBrush(view.background));
    gc.DrawRectangle(box.frame.left, box.frame.top, box.frame.width, box.frame.height);
    for (size_t i = 0; i < lines.size(); ++i)
        gc.DrawText(lines[i], box.text.x, box.text.y + h * static_cast<double>(i));
}

// Inside the plot: a long error text is cut rather than drawn over the labels.
void DrawNote(wxGraphicsContext& gc, const MinuteChartView& view, const ChartArea& price) {
    // The note sits 2 px in from the left and 2 px above the bottom of the price area.
    gc.Clip(price.left, price.top, price.width, price.height);
    gc.SetFont(view.font, kNote);
    gc.DrawText(view.note, price.left + 2, price.Bottom() - view.textHeight - 2);
    gc.ResetClip();
}

} // namespace

wxColour PriceLineColour(const MinuteChartView& view) {
    return view.equal;
}

wxColour AverageLineColour() {
    return wxColour(230, 150, 0);
}

// Any index outside [0, points.size()) counts as none, so both -1 and an index left over from a
// longer line hide the cross-hair.
const ChartPoint* HoveredPoint(const MinuteChartView& view) {
    if (view.hoverIndex < 0 || view.hoverIndex >= static_cast<int>(view.points.size()))
        return nullptr;
    return &view.points[static_cast<size_t>(view.hoverIndex)];
}

void MeasureLabelWidths(wxGraphicsContext& gc, MinuteChartView& view) {
    // Stores the result in view.widths, so later layer draws at the same scale and font reuse it.
    if (!WidthsFit(view.widths, view))
        view.widths = Measure(gc, view);
}

void MeasureLabels(wxGraphicsContext& gc, MinuteChartView& view) {
    gc.SetFont(view.font, *wxBLACK);
    view.labelWidth = 0;
    view.textHeight = 0;
    const PriceScale& s = view.scale;
    // labelWidth and textHeight are the widest and tallest of the top and bottom mark prices and
    // the top mark's change text; for example, widths 42, 40 and 48 give 48.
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
    // The background comes first, so the layer is still filled when the layout leaves no price
    // area.
    DrawBackground(gc, view, width, height);
    const ChartLayout layout = LayoutChart(width, height, view.labelWidth, view.textHeight);
    if (layout.price.IsEmpty())
        return;
    // Uses the cache when it fits; otherwise it measures for this draw only, because view is const
    // here.
    const ChartLabelWidths widths = WidthsFit(view.widths, view) ? view.widths : Measure(gc, view);
    // PlotMinuteChart turns the points and the scale into grid lines, marks, bars and polylines in
    // layout coordinates.
    const MinuteChartPlot plot = PlotMinuteChart(view.points, view.scale, layout);
    DrawGrid(gc, plot);
    // The fonts are made once per draw, in up, down, equal order to match Index.
    const ToneFonts fonts = {gc.CreateFont(view.font, view.up), gc.CreateFont(view.font, view.down),
                             gc.CreateFont(view.font, view.equal)};
    // When plot.labelled is false the price and change labels are skipped, but the time labels
    // still draw.
    if (plot.labelled)
        DrawScaleLabels(gc, view, plot, widths, fonts);
    DrawTimeLabels(gc, plot, widths, fonts[Index(ChartTone::Equal)]);
    // With no points, the grid and time labels show with the empty text and no bars or lines.
    if (view.points.empty()) {
        DrawEmptyText(gc, view, plot);
        return;
    }
    DrawVolumeBars(gc, view, plot);
    DrawPriceLines(gc, view, plot);
}

void DrawMinuteChartOverlay(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height) {
    // Recomputes the same layout the layer used from the same view, so the cross-hair lines up
    // with the cached bitmap.
    const ChartLayout layout = LayoutChart(width, height, view.labelWidth, view.textHeight);
    if (layout.price.IsEmpty())
        return;
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    if (const ChartPoint* point = HoveredPoint(view)) {
        const CrossHair cross = CrossHairAt(*point, view.scale, layout);
        DrawCrossHair(gc, cross);
        // The read-out is placed relative to the vertical hair's x.
        DrawReadOut(gc, view, layout.price, *point, cross.vertical.from.x);
    }
    if (!view.note.empty())
        DrawNote(gc, view, layout.price);
}

// Draws the layer and then the overlay in one pass on one context, bypassing the panel's cached
// bitmap.
void DrawMinuteChart(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height) {
    DrawMinuteChartLayer(gc, view, width, height);
    DrawMinuteChartOverlay(gc, view, width, height);
}

// ---- the panel ----

MinuteChartPanel::MinuteChartPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    // OnPaint paints every pixel itself through wxAutoBufferedPaintDC, so the system does not
    // erase the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    view_.font = GetFont();
    // One point smaller than the window font but never below 6 points; for example, 9 pt becomes 8
    // and 6.5 pt becomes 6.
    view_.font.SetFractionalPointSize(std::max(6.0, view_.font.GetFractionalPointSize() - 1));
    // Rebuilding with no rows sets a scale and label metrics before the first paint.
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
    // Clears any earlier ClearLine text, so it cannot show if these rows give no points.
    view_.emptyText.clear();
    Rebuild();
}

void MinuteChartPanel::ClearLine(const wxString& text) {
    rows_.clear();
    view_.emptyText = text;
    // With no rows there is nothing to hover, so the cross-hair is hidden.
    view_.hoverIndex = -1;
    Rebuild();
}

void MinuteChartPanel::SetPrevClose(double prevClose) {
    // An unchanged value skips Rebuild and the layer redraw.
    if (prevClose == view_.prevClose)
        return;
    view_.prevClose = prevClose;
    Rebuild();
}

void MinuteChartPanel::ExtendWithPrice(double price, int minuteOfDay) {
    // The free ExtendWithPrice updates rows_ and reports whether anything changed; the chart is
    // rebuilt only when it did.
    if (::ExtendWithPrice(rows_, price, minuteOfDay))
        Rebuild();
}

void MinuteChartPanel::SetNote(const wxString& note) {
    if (note == view_.note)
        return;
    view_.note = note;
    // The note belongs to the overlay, so a plain Refresh is enough and the layer is left alone.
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
    // Colours are drawn into the layer, so a change marks it stale; the points and scale stay as
    // they are.
    Invalidate();
}

void MinuteChartPanel::Rebuild() {
    view_.points = ChartPoints(rows_);
    view_.scale = ScaleFor(view_.points, view_.prevClose);
    // A hover index past the new points' end is cleared; -1 and in-range indices are kept.
    if (view_.hoverIndex >= static_cast<int>(view_.points.size()))
        view_.hoverIndex = -1;
    view_.labelWidth = 0;
    view_.textHeight = 0;
    // Measures with the window's text metrics in view_.font, using the top price and its change;
    // for example, prevClose 10 and span 0.5 measure price 10.5.
    for (const wxString& text :
         {FormatPrice(view_.scale.prevClose + view_.scale.span),
          ChangeText(view_.scale.prevClose + view_.scale.span, view_.scale.prevClose)}) {
        int w = 0, h = 0;
        GetTextExtent(text, &w, &h, nullptr, nullptr, &view_.font);
        view_.labelWidth = std::max(view_.labelWidth, static_cast<double>(w));
        view_.textHeight = std::max(view_.textHeight, static_cast<double>(h));
    }
    // New label metrics change the layout, so the layer must be redrawn.
    Invalidate();
}

ChartLayout MinuteChartPanel::Areas() const {
    const wxSize size = GetClientSize();
    // The same layout the paint uses, built from the current client size, for hit-testing the
    // pointer.
    return LayoutChart(size.x, size.y, view_.labelWidth, view_.textHeight);
}

void MinuteChartPanel::SetHover(int index) {
    if (index == view_.hoverIndex)
        return;
    view_.hoverIndex = index;
    // The hover shows only in the overlay, so the layer is not marked stale.
    Refresh();
}

void MinuteChartPanel::Invalidate() {
    layerStale_ = true;
    Refresh();
}

void MinuteChartPanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // A client area with no width or height draws nothing.
    if (size.x <= 0 || size.y <= 0)
        return;
    const double scale = GetContentScaleFactor();
    // The layer is recreated at the client's logical size and screen scale with 24-bit colour, and
    // any new bitmap must be redrawn.
    if (!layer_.IsOk() || layer_.GetLogicalSize() != size || layer_.GetScaleFactor() != scale) {
        layer_.CreateWithDIPSize(size, scale, 24);
        layerStale_ = true;
    }
    if (layerStale_) {
        wxMemoryDC memory(layer_);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(memory));
        // If no context can be made, the paint ends with the layer still stale, so the next paint
        // tries again.
        if (!gc)
            return;
        MeasureLabelWidths(*gc, view_); // once per scale
        DrawMinuteChartLayer(*gc, view_, size.x, size.y);
        // The context is released and the bitmap deselected before the bitmap is drawn, because a
        // bitmap cannot be used while it is selected into a memory DC.
        gc.reset();
        memory.SelectObject(wxNullBitmap);
        layerStale_ = false;
    }
    // Every paint copies the cached layer and then draws the overlay straight onto the paint DC.
    dc.DrawBitmap(layer_, 0, 0);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (gc)
        DrawMinuteChartOverlay(*gc, view_, size.x, size.y);
}

void MinuteChartPanel::OnSize(wxSizeEvent& event) {
    // A new size needs a new layer; Skip lets the default size handling run as well.
    Invalidate();
    event.Skip();
}

void MinuteChartPanel::OnMotion(wxMouseEvent& event) {
    const ChartLayout l = Areas();
    const wxPoint at = event.GetPosition();
    // The hover zone spans the price area's width, from its top down to the lower of the price and
    // volume bottoms, so hovering over the bars also picks a minute.
    const bool inside = at.x >= l.price.left && at.x <= l.price.Right() && at.y >= l.price.top &&
                        at.y <= std::max(l.price.Bottom(), l.volume.Bottom());
    // SlotAtX maps x to a minute slot and PointAtSlot maps that slot to a point index; outside the
    // zone the index is -1.
    SetHover(inside ? PointAtSlot(view_.points, SlotAtX(at.x, l.price.left, l.price.width)) : -1);
    event.Skip();
}

void MinuteChartPanel::OnLeave(wxMouseEvent& event) {
    // Leaving the window hides the cross-hair.
    SetHover(-1);
    event.Skip();
}
