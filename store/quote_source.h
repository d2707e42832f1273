#pragma once

// The DataSource setting: 1 selects NetEase, 2 Tencent, any other value Sina. Also names the
// service that answered a refresh.
enum QuoteSource { QuoteSourceSina = 0, QuoteSourceNetease = 1, QuoteSourceTencent = 2 };
