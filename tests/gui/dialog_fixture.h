#pragma once

#include "base/quote_format.h"
#include "gui_support.h"
#include "market/quote_store.h"
#include "market/search_thread.h"
#include "marketsim_process.h"
#include "store/settings.h"
#include "unit/test_support.h"
#include "write_counter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

// A dialog's world: a private settings file, the market simulator, an empty quote store and a
// plain frame to parent dialogs to.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        ASSERT_TRUE(sim_.Ok());
        QuoteStore::Destroy();
        parent_ = new wxFrame(nullptr, wxID_ANY, "parent");
    }
    void TearDown() override {
        parent_->Destroy();
        Pump(50);
        WaitForSearchThreads();
        QuoteStore::Destroy();
        Settings::Destroy();
    }
    void UseSettings(const std::string& ini) {
        home_.Write("Tickora.ini", ini);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
    }
    static StockQuote Quote(const char* code, const char* name, double prevClose, double price) {
        StockQuote q;
        q.code = code;
        q.name = wxString::FromUTF8(name);
        q.prevClose = prevClose;
        q.price = price;
        q.changePercent = PercentChange(price, prevClose);
        q.open = prevClose;
        q.high = price > prevClose ? price : prevClose;
        q.low = price < prevClose ? price : prevClose;
        return q;
    }
    TempHome home_;
    MarketSim sim_{home_.Path()};
    wxFrame* parent_ = nullptr;
};
