#pragma once

// The fixed paths the program asks the notice blog and the article site for; their origins come
// from the site settings (site_settings.h). The demo site serves its pages at the same paths.

#include <string_view>

namespace smsdock {

// The notice document: the blog's post page (kNoticeBlogPath) with the query id=kNoticePostId.
inline constexpr std::string_view kNoticeDocumentPath = "/blogs/?id=88";
inline constexpr std::string_view kNoticeBlogPath = "/blogs/";
inline constexpr std::string_view kNoticePostId = "88";
static_assert(kNoticeDocumentPath.starts_with(kNoticeBlogPath) &&
              kNoticeDocumentPath.substr(kNoticeBlogPath.size(), 4) == "?id=" &&
              kNoticeDocumentPath.substr(kNoticeBlogPath.size() + 4) == kNoticePostId);

// The script the blog adds to the notice post when the post asks for the update pop-up window.
inline constexpr std::string_view kNoticeMarkerPath =
    "/blogs/zb_users/plugin/txgonggao/js/txgonggao.js";

// The article on the article site that explains a forced update.
inline constexpr std::string_view kUpdateArticlePath = "/p/1c78a3d654eb";

}  // namespace smsdock
