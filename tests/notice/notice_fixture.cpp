/*
 * Builds the fake notice blog and number site that the notice tests fetch from. One TestServer,
 * made once through NoticeSites::Get, serves the post page, two one-colour PNGs and a listing
 * page, and the constructor points the program's site variables at it. NoticePost::Html renders a
 * post in which each set field appears as key, value and a hyphen. Serve replaces the post page,
 * and RequestsFor counts the recorded requests for a path.
 */
#include "tests/notice/notice_fixture.h"

#include "demo/pages.h"
#include "demo/pictures.h"
#include "state/site_paths.h"
#include "tests/support/environment.h"

namespace smsdock::testing {

namespace {

// A PNG of one colour (0x00BBGGRR).
std::string PngOf(driver::Size size, std::uint32_t colour) {
    const std::vector<std::uint8_t> png =
        demo::PlainPicture(demo::PictureFormat::kPng, size.width, size.height, colour);
    return std::string(png.begin(), png.end());
}

// Appends nothing for an unset field. For example, version "1.8" in the title gives
// "<title>最新版本-1.8- 软件公告 | 测试博客</title>".
void Add(std::string& html, const char* key, const std::optional<std::string>& value,
         const char* before, const char* after) {
    if (value) html += std::string(before) + key + *value + "-" + after;
}

}  // namespace

std::string NoticePost::Html() const {
    std::string html = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n";
    // One key sits in the title, as a blog that shows the post's first line there would put it.
    Add(html, "最新版本-", version, "<title>", " 软件公告 | 测试博客</title>\n");
    html += "<link rel=\"stylesheet\" href=\"/blogs/zb_users/theme/default/style.css\">\n";
    // The script URL is markerOrigin followed by kNoticeMarkerPath.
    if (marker)
        html += "<script src=\"" + markerOrigin + std::string(kNoticeMarkerPath) + "\"></script>\n";
    html += "</head>\n<body>\n<div class=\"post\">\n<h2>软件公告</h2>\n<div class=\"post-body\">\n";
    Add(html, "公告-", notice, "<p>", "</p>\n");
    Add(html, "下载地址-", download, "<p>", "</p>\n");
    Add(html, "时钟周期-", period, "<p>", "</p>\n");
    Add(html, "广告图-", advert, "<p>", "</p>\n");
    Add(html, "跳转链接-", link, "<p>", "</p>\n");
    // The picture URL goes into an attribute, not the paragraph's text.
    Add(html, "图片地址-", picture, "<p data-note=\"", "\">图片</p>\n");
    html += "</div>\n</div>\n<p class=\"footer\">Powered by Z-BlogPHP</p>\n</body>\n</html>\n";
    return html;
}

NoticeSites& NoticeSites::Get() {
    // One instance for the whole process; its server and routes persist across tests.
    static NoticeSites sites;
    return sites;
}

NoticeSites::NoticeSites() {
    // The post page is empty until Serve or ServeBody replaces it.
    server_.Set(std::string(kNoticeBlogPath), Route::Content(""));
    // With the 0x00BBGGRR order, 0xFF0000 makes the notice picture blue and 0x00FF00 makes the
    // advert picture green.
    server_.Set("/pictures/notice.png",
                Route::Content(PngOf(kNoticePictureSize, 0xFF0000), "image/png"));
    server_.Set("/pictures/advert.png",
                Route::Content(PngOf(kAdvertPictureSize, 0x00FF00), "image/png"));
    demo::ContentSettings listing;
    listing.numbersPerPage = kNumbersPerPage;
    // The listing page for page 1 of the primary site, with kNumbersPerPage numbers per page; the
    // optional ListingPage returns is dereferenced unchecked.
    server_.Set("/dl/1.html", Route::Content(*demo::ListingPage(listing, demo::Platform::Domestic,
                                                                1, demo::NumberSite::Primary)));
    // The notice and primary sites both point at this server, and the article site at
    // kArticleOrigin.
    SetEnvironment("SMSDOCK_NOTICE_SITE", Origin());
    SetEnvironment("SMSDOCK_PRIMARY_SITE", Origin());
    SetEnvironment("SMSDOCK_ARTICLE_SITE", kArticleOrigin);
}

NoticePost NoticeSites::UsualPost() const {
    // Made in one piece: assigning "0" to the optional trips a false -Wrestrict in MinGW's GCC 12.
    return NoticePost{.version = "1.8",
                      .download = "http://download.invalid/smsdock.zip",
                      .notice = "今日公告：号码已更新",
                      .period = "0",
                      .picture = NoticePictureUrl(),
                      .link = "http://jump.invalid/page",
                      .advert = AdvertPictureUrl(),
                      .markerOrigin = Origin()};
}

void NoticeSites::Serve(const NoticePost& post) {
    ServeBody(post.Html());
}

// Replaces the route for the post path, so later fetches get the new body.
void NoticeSites::ServeBody(std::string body) {
    server_.Set(std::string(kNoticeBlogPath), Route::Content(std::move(body)));
}

std::string NoticeSites::NoticePictureUrl() const {
    return Url("/pictures/notice.png");
}

std::string NoticeSites::AdvertPictureUrl() const {
    return Url("/pictures/advert.png");
}

// A URL on this server for a path that has no route set.
std::string NoticeSites::MissingUrl() const {
    return Url("/pictures/gone.png");
}

// Counts exact path matches over every request the shared server has recorded, including requests
// made by earlier tests.
int NoticeSites::RequestsFor(const std::string& path) const {
    int count = 0;
    for (const RecordedRequest& request : server_.Requests())
        count += request.path == path ? 1 : 0;
    return count;
}

}  // namespace smsdock::testing
