// Reading another page's parameters: only files of the site are read, and
// every refusal answers null as a failed read does.

#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/server/IQXServerPage.h"
#include "server/OpenTargetServerPage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Builds a small site on disk with one page beside it, outside the root. The edited page is
// site/sub/page.html, so a relative URL starts in sub: "../target.html" is in the site and
// "../../outside.html" is not.
class OpenTargetServerPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID keeps test programs running at the same time apart. The folder is removed
        // first in case an earlier process with the same ID left one behind.
        m_top = fs::temp_directory_path() / ("tp-target-" + std::to_string(::getpid()));
        fs::remove_all(m_top);
        m_site = m_top / "site";
        fs::create_directories(m_site / "sub");
        Write(m_top / "outside.html", "<body QXPARAMS=\"QX1|P,secret,1\"></body>");
        // The second parameter, n, has an empty value and must still be listed.
        Write(m_site / "target.html", "<html><body QXPARAMS=\"QX1|P,city,Paris|P,n,\">x</body></html>");
        Write(m_site / "other page.html", "<body QXPARAMS=\"QX1|P,a,\"></body>");
        Write(m_site / "nobody.html", "<p QXPARAMS=\"QX1|P,a,\">no body</p>");
        Write(m_site / "noparams.html", "<body>x</body>");
        Write(m_site / "empty.html", "");
        Write(m_site / "sub" / "page.html", "<body>editing here</body>");
        // The link itself lies within the site and its target does not, so a check of the path
        // text alone would let it through.
        fs::create_symlink(m_top / "outside.html", m_site / "link.html");
        m_doc = com::MakeComObject<CQXHTMLDoc>("<body></body>", m_site / "sub" / "page.html");
        // OpenTargetServerPage() is given nothing but the URL. The page it is relative to and the
        // root of the site come from this shared context, so both must be set before a call.
        tp::doc::HostContext::SetCurrentDocument(m_doc);
        tp::doc::HostContext::SetSiteRoot(m_site);
    }
    void TearDown() override {
        // The context outlives the fixture, so without the reset the next test would start with
        // this document and root.
        tp::doc::HostContext::Reset();
        fs::remove_all(m_top);
    }
    static void Write(const fs::path& path, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before anything reads the file.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The parameter names of the page the URL names; nullopt for null.
    std::optional<std::vector<std::string>> Parameters(const char* url) {
        CComPtr<IDispatch> object = OpenTargetServerPage(url);
        if (!object)
            return std::nullopt;
        // Asks the returned object for the page interface; the object must support it whenever the
        // result is not null.
        CComQIPtr<IQXServerPage> page(object);
        EXPECT_TRUE(page);
        CComPtr<IDispatch> listObject;
        EXPECT_EQ(S_OK, page->GetParameters(&listObject));
        CComQIPtr<IQXParameterList> list(listObject);
        LONG count = 0;
        list->get_Count(&count);
        std::vector<std::string> names;
        for (LONG i = 0; i < count; ++i) {
            // Declared inside the loop so that each pass starts with an empty pointer and the
            // previous item is released.
            CComPtr<IDispatch> item;
            list->Item(CComVariant(static_cast<int>(i)), &item);
            CComBSTR name;
            CComQIPtr<IQXParameter>(item)->get_Name(&name);
            names.push_back(com::BstrToUtf8(name));
        }
        return names;
    }

    fs::path m_top, m_site;
    CComPtr<CQXHTMLDoc> m_doc;
};

TEST_F(OpenTargetServerPageTest, ReadsPagesOfTheSite) {
    using Names = std::vector<std::string>;
    // Names are expected in the order in which QXPARAMS lists them.
    EXPECT_EQ(Names({"city", "n"}), Parameters("../target.html"));
    EXPECT_EQ(Names({"city", "n"}), Parameters("../target.html#top")) << "the fragment is dropped";
    EXPECT_EQ(Names({"city", "n"}), Parameters("../target.html?x=1"));
    EXPECT_EQ(Names({"city", "n"}), Parameters("/target.html")) << "from the top of the site";
    EXPECT_EQ(Names({"a"}), Parameters("../other%20page.html"));
    // The path is absolute and begins with a slash, so the URL has three slashes and an empty
    // host. The same form with a host name is refused in the next test.
    std::string fileUrl = "file://" + (m_site / "target.html").string();
    EXPECT_EQ(Names({"city", "n"}), Parameters(fileUrl.c_str()));
}

TEST_F(OpenTargetServerPageTest, RefusesWhatIsNotAReadablePageOfTheSite) {
    Write(m_site / "big.html", "");
    // One byte over the bound, the smallest size that has to be refused. Resizing avoids writing
    // the contents out.
    fs::resize_file(m_site / "big.html", kMaxTargetPageBytes + 1);
    // Kept in a variable because the array below stores only a pointer to its characters.
    std::string outsideFile = "file://" + (m_top / "outside.html").string();
    const char* urls[] = {
        "",
        "#top",                           // a fragment alone
        "http://example.com/target.html", // other schemes
        "https://example.com/target.html",
        "ftp://example.com/target.html",
        "javascript:alert(1)",
        "../../outside.html", // leaves the site
        "../sub/../../outside.html",
        "../link.html", // a link that leads out of it
        outsideFile.c_str(),
        "file://otherhost/target.html",
        "../missing.html",
        "../empty.html",
        "../nobody.html",   // no BODY
        "../noparams.html", // no QXPARAMS
        "../big.html",      // over the bound
        "..",               // a folder
        "../target%2",      // a broken escape
    };
    for (const char* url : urls)
        EXPECT_FALSE(OpenTargetServerPage(url)) << url;
}

TEST_F(OpenTargetServerPageTest, SiteRootDefaultsToTheFolderOfThePage) {
    // With no root set, the limit becomes site/sub, the folder of the edited page. The URL that
    // worked with the wider root now leads out of it, while near.html in the same folder can be
    // read.
    tp::doc::HostContext::SetSiteRoot({});
    EXPECT_FALSE(OpenTargetServerPage("../target.html")) << "above the page's own folder";
    Write(m_site / "sub" / "near.html", "<body QXPARAMS=\"QX1|P,x,\"></body>");
    EXPECT_TRUE(OpenTargetServerPage("near.html"));
}

} // namespace
