#pragma once

#include "market/minute_parser.h"
#include "ui/logic/minute_chart.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/panel.h>

#include <vector>

class wxGraphicsContext;

// The fixed labels' widths, measured once per scale and font (MeasureLabelWidths) rather than at
// every paint: laying out a text costs about as much as drawing it.
struct ChartLabelWidths {
    PriceScale scale; // the scale and font they were measured for
    wxFont font;
    double prices[3] = {}; // the scale's top, middle and bottom price
    double times[3] = {};  // "09:30", "11:30/13:00", "15:00"
    bool measured = false;
};

// Everything the intraday chart draws, apart from the window it is drawn in.
struct MinuteChartView {
    std::vector<ChartPoint> points;
    PriceScale scale;
    double prevClose = 0;
    wxColour up = *wxRED, down = *wxBLUE, equal = *wxBLACK, background = *wxWHITE;
    wxString note;       // small grey text on the chart ("" none): the line's day, the last fetch failed
    wxString emptyText;  // in the middle when there is no point
    int hoverIndex = -1; // the point under the cross-hair; -1 none
    wxFont font;         // the labels' font
    double labelWidth = 0;
    double textHeight = 0;
    ChartLabelWidths widths;
};

// The price line's and the average line's colours: the price line in the unchanged colour (it
// reads on the user's background as the list's text does), the average in a fixed amber.
wxColour PriceLineColour(const MinuteChartView& view);
wxColour AverageLineColour();

// The point under the cross-hair; nullptr while it is hidden.
const ChartPoint* HoveredPoint(const MinuteChartView& view);

// Measures the fixed labels' widths for the view's scale and font (view.widths), unless they are
// measured for them already. A paint with widths of another scale or font measures them itself,
// without keeping them.
void MeasureLabelWidths(wxGraphicsContext& gc, MinuteChartView& view);
// Measures the label column (labelWidth, textHeight) and the fixed labels' widths with the view's font.
void MeasureLabels(wxGraphicsContext& gc, MinuteChartView& view);

// Draws the chart over width x height: the frame and grid, the dotted previous-close line, the
// price labels on the left and the % labels on the right in the up/down/equal colours, the time
// labels, the volume bars coloured by each minute's direction, the average and price lines, the
// cross-hair with its read-out, and the note.
void DrawMinuteChart(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height);
// The same in two parts: the layer that stays while the pointer moves (everything but the
// cross-hair and the note), and the cross-hair with its read-out and the note over it. Each part
// draws from the chart laid out once (PlotMinuteChart, CrossHairAt).
void DrawMinuteChartLayer(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height);
void DrawMinuteChartOverlay(wxGraphicsContext& gc, const MinuteChartView& view, double width, double height);

// The "分时" page's chart: the minute line of one stock's day, with a cross-hair that follows the
// pointer and reads out the minute under it.
class MinuteChartPanel : public wxPanel {
public:
    explicit MinuteChartPanel(wxWindow* parent);
    ~MinuteChartPanel() override;

    // A fetched minute line and the previous close of its day it is drawn around (0: around its
    // first price).
    void SetLine(const std::vector<MinutePoint>& rows, double prevClose);
    // No line (another stock, or none for the day); text stands in the middle.
    void ClearLine(const wxString& text);
    // The previous close of the line's day from a newer quote (the axis centres on it).
    void SetPrevClose(double prevClose);
    // A regular refresh's price at a minute of the day (ExtendWithPrice).
    void ExtendWithPrice(double price, int minuteOfDay);
    void SetNote(const wxString& note);
    void SetColours(const wxColour& up, const wxColour& down, const wxColour& equal,
                    const wxColour& background);

    bool HasLine() const { return !rows_.empty(); }

private:
    friend struct MinuteChartPanelTestAccess;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);

    void Rebuild();
    ChartLayout Areas() const;
    void SetHover(int index);
    // Something the layer shows changed: drawn again at the next paint.
    void Invalidate();

    std::vector<MinutePoint> rows_;
    MinuteChartView view_;
    // The chart without the cross-hair and the note, drawn when the line, the colours, the size or
    // the screen's scale change; a paint for the pointer only copies it and draws the cross-hair.
    wxBitmap layer_;
    bool layerStale_ = true;
};
