#pragma once

// The names of the two windows' controls, each stated once beside the role it plays. The window
// descriptions (app/windows.cpp) give the controls these names, the handlers address a control
// by window (window_names.h) and one of these names, and a control's Qt object name is its name,
// so tests and tools find its widget by it too.

#include <string_view>

namespace smsdock {

// ---- Main window ------------------------------------------------------------------------------

// Choosing the platform and the listing page.
inline constexpr std::string_view kPlatformGroup = "分组框1";    // frames the two radio buttons
inline constexpr std::string_view kDomesticRadio = "单选框1";    // lists the domestic platform
inline constexpr std::string_view kForeignRadio = "单选框2";     // lists the foreign platform
inline constexpr std::string_view kPageSelectorLabel = "标签1";  // "选择页数："
inline constexpr std::string_view kPageSelector = "组合框1";     // one item per listing page
inline constexpr std::string_view kFetchButton = "按钮1";  // lists the page chosen in the selector

// The two lists and the lines that report on them.
inline constexpr std::string_view kNumberList = "超级列表框1";    // the numbers of one page
inline constexpr std::string_view kPlatformStatus = "透明标签6";  // warning, then the platform
inline constexpr std::string_view kStatusLine = "标签2";          // what the last action did
inline constexpr std::string_view kMessageList = "超级列表框2";   // the chosen number's messages
inline constexpr std::string_view kStallHint = "透明标签5";       // "fetching may stall a moment"

// The notice, the advert and the fixed texts.
inline constexpr std::string_view kContactHyperlink = "超级链接框1";  // opens the contact link
inline constexpr std::string_view kNoticePicture = "图片框1";         // a press opens JumpLink
inline constexpr std::string_view kNoticeLabel = "透明标签4";   // privacy hint, then the notice
inline constexpr std::string_view kAdvertPicture = "图片框2";   // hidden until kAdvertTimer ticks
inline constexpr std::string_view kUsageHeading = "透明标签2";  // "使用须知"
inline constexpr std::string_view kUsageNotes = "透明标签1";    // the terms of use
inline constexpr std::string_view kVersionLabel = "透明标签3";  // "版本号：" and the version

// Timers; never drawn.
inline constexpr std::string_view kAdvertTimer = "时钟1";    // reveals the advert picture
inline constexpr std::string_view kRecolourTimer = "时钟2";  // recolours the status line

// ---- Update pop-up window ---------------------------------------------------------------------

inline constexpr std::string_view kPopupPicture = "图片框1";  // the contact code
inline constexpr std::string_view kPopupText = "透明标签1";   // asks the user to add the contact

}  // namespace smsdock
