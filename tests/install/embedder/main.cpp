// Builds the property sheet of an IMG from the installed headers and
// libraries, and runs it on the headless display until Cancel; prints the
// number of pages the sheet has.
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/tags/IQXTagService.h"
#include "host/tree/IQXHtmlParser.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "sheet/HTMLTagPropertySheet.h"
#include "ui/qt/QtDisplay.h"
#include "ui/qt/QtImageFileReader.h"

#include <iostream>
#include <type_traits>

int main() {
    // The Qt display's library: its image reader answers the design view's size questions.
    tp::qt::InstallQtImageFileReader();
    tp::tags::RegisterTagClasses();
    tp::tree::RegisterTreeClasses();
    CComPtr<CQXHTMLDoc> doc(
        new CQXHTMLDoc("<html><body><img src=\"a.png\"></body></html>", "/tmp/page.html"));
    tp::doc::HostContext::SetCurrentDocument(doc);
    CComPtr<IQXTagCollection> images;
    CComBSTR img("img");
    doc->TreeExpert()->GetTagsByName(img, &images);
    CComPtr<IQXHtmlItem> image;
    images->Item(0, &image);
    CHTMLTagPropertySheet sheet(image, "/tmp/page.html", 7, nullptr, nullptr, nullptr, nullptr, FALSE, "",
                                FALSE, FALSE, nullptr);
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    INT_PTR result = sheet.DoModal();
    std::cout << "pages: " << sheet.GetPropertyPageList()->GetCount() << ", result: " << result
              << ", qt display: " << std::is_base_of_v<mfc::Display, tagprops::qt::QtDisplay> << "\n";
    tp::doc::HostContext::Reset();
    return 0;
}
