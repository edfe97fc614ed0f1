// The URL picker as a chooser of the display: rooted at the page's folder, an
// absolute pick made relative to the page, the folders it remembers.

#include "host/widgets/URLPickerDlg.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/HeadlessDisplay.h"

#include <gtest/gtest.h>

namespace {

// A table of picks is run through the modal picker on a headless display, which answers from a
// queue filled before DoModal. Each row holds the picked string, the URL expected from it and the
// two folders the picker must report after OK. A second test covers a cancelled pick, the filter
// text handed to the display and a page path with backslashes.
struct PickCase {
    const char* what;
    const char* picked;
    const char* url;
    const char* pageDirectory;
    const char* classDirectory;
};

// The page is /site/page.html in every row, so /site/images/a.gif loses its /site/ and
// /other/b.gif needs one step up. The fourth column is the folder of the pick as an absolute path,
// the fifth the same folder relative to the page. A pick on another host leaves the page's own
// folder and an empty relative one.
const PickCase kCases[] = {
    {"an absolute file below the page", "/site/images/a.gif", "images/a.gif", "/site/images", "images"},
    {"an absolute file above the page", "/other/b.gif", "../other/b.gif", "/other", "../other"},
    {"a relative answer stays relative", "img/c.gif", "img/c.gif", "/site/img", "img"},
    {"an absolute URL stays as it is", "http://example.com/d.gif", "http://example.com/d.gif", "/site", ""},
    {"Windows separators become slashes", "img\\e.gif", "img/e.gif", "/site/img", "img"},
};

TEST(URLPicker, AnswersRelativeToThePage) {
    for (const PickCase& c : kCases) {
        // A new display for each row makes at(0) below the request of this row.
        mfc::HeadlessDisplay display;
        mfc::DisplayScope scope(display);
        display.QueuePick(std::string(c.picked));
        CURLPickerDlg picker(0x80, nullptr, "old.gif", nullptr, nullptr, "/site/page.html", nullptr, nullptr,
                             0, 0, nullptr, 1);
        ASSERT_EQ(picker.DoModal(), IDOK) << c.what;
        EXPECT_STREQ(picker.GetURL(), c.url) << c.what;
        EXPECT_STREQ(picker.GetCurrentPageDirectory(), c.pageDirectory) << c.what;
        EXPECT_STREQ(picker.GetJavaClassDirectory(TRUE), c.classDirectory) << c.what;
        const mfc::ChooserRequest& request = display.Choosers().at(0).request;
        EXPECT_EQ(request.parameters.at("initial"), "old.gif");
        EXPECT_EQ(request.parameters.at("directory"), "/site");
    }
}

TEST(URLPicker, CancelAndFilters) {
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    display.QueuePick(std::nullopt);
    CStringList filters;
    filters.AddTail("Plug-in data|*.swf");
    CURLPickerDlg picker(0x10, nullptr, "", nullptr, nullptr, "C:\\site\\page.html", nullptr, &filters, 0, 0,
                         nullptr, 1);
    EXPECT_EQ(picker.DoModal(), IDCANCEL);
    EXPECT_TRUE(picker.GetURL().IsEmpty());
    const std::string filter = display.Choosers().at(0).request.parameters.at("filter");
    // Position 0 means that the caller's filter stands before the built-in ones.
    EXPECT_EQ(filter.find("Plug-in data|*.swf"), 0u);
    EXPECT_NE(filter.find("Images|"), std::string::npos);
    EXPECT_EQ(filter.find("Videos|"), std::string::npos);
    EXPECT_STREQ(CURLPickerDlg::DirectoryOf("C:\\site\\page.html"), "C:\\site");
}

} // namespace
