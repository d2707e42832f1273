#pragma once

// Texts of the program's own that more than one window, dialog or rule shows, each written once
// so that they cannot drift apart. UTF-8: T() (base/ui_text.h) makes the toolkit's string of one.
// A text shown in one place only stays beside the code that shows it.

// Button captions.
inline constexpr char kOkText[] = "确定";
inline constexpr char kCancelText[] = "取消";
inline constexpr char kApplyText[] = "应用";
inline constexpr char kCloseText[] = "关闭";
// The options dialog's button and the caption of the question it asks.
inline constexpr char kRestoreDefaultsText[] = "恢复默认设置";

// The main window's "设置" link and the title of the options dialog it opens.
inline constexpr char kSettingsText[] = "设置";
// The quote list's tooltip while the watch list is empty.
inline constexpr char kAddStockHint[] = "右击此处添加股票";
// Column headings of the quote list and of the add-stock dialog's search results.
inline constexpr char kCodeHeading[] = "代码";
inline constexpr char kNameHeading[] = "简称";

// Quote labels of the detail window and of the dialogs' quote summary.
inline constexpr char kPrevCloseLabel[] = "昨收盘:";
inline constexpr char kOpenLabel[] = "今开盘:";

// The cost line of the detail window and of the alert dialog.
inline constexpr char kCostLabel[] = "成本:";
inline constexpr char kCostNotSet[] = "未设置";

// The About dialog: the version line's start and the feedback line's start (before the address).
inline constexpr char kVersionLabel[] = "当前版本: ";
inline constexpr char kFeedbackLead[] = "有任何问题或建议,请联系";
