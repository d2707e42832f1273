#pragma once

#include "ui/main/minute_chart_panel.h"

#include <cmath>

// What the intraday chart shows, for the tests (MinuteChartPanel befriends this type).
struct MinuteChartPanelTestAccess {
    static size_t PointCount(const MinuteChartPanel& c) { return c.view_.points.size(); }
    static const wxString& Note(const MinuteChartPanel& c) { return c.view_.note; }
    // The cross-hair's read-out; "" while it is hidden.
    static wxString HoverText(const MinuteChartPanel& c) {
        const ChartPoint* point = HoveredPoint(c.view_);
        return point ? ::HoverText(*point, c.view_.scale.prevClose) : wxString();
    }
    // Where point index lies in the panel (as drawn at the panel's current size); wxDefaultPosition
    // for no point.
    static wxPoint PointPosition(const MinuteChartPanel& c, int index) {
        if (index < 0 || index >= static_cast<int>(c.view_.points.size()))
            return wxDefaultPosition;
        const ChartPoint& point = c.view_.points[static_cast<size_t>(index)];
        const ChartXY at = PlotPosition(point.slot, point.price, c.view_.scale, c.Areas().price);
        return wxPoint(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    }
};
