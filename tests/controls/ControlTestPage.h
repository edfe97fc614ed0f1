#pragma once
// A page of the tests' own holding one bound control on a template built in
// code (a label and the control), and a run of the sheet on the headless
// display with that page active: what the tests of single controls share.

#include "framework/HTMLTagPropertyPage.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/ResourceModule.h"
#include "tests/support/SheetTestSupport.h"

#include <utility>

namespace controltest {

inline constexpr int kControlId = 1001;

inline constexpr DWORD kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
inline constexpr DWORD kListStyle = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
inline constexpr DWORD kComboStyle = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
inline constexpr DWORD kCheckStyle = WS_TABSTOP | BS_AUTOCHECKBOX;

template <class T> class OneControlPage : public CHTMLTagPropertyPage {
public:
    template <class... Args>
    OneControlPage(const char* windowClass, DWORD style, Args&&... args)
        : CHTMLTagPropertyPage(0, 0), control(std::forward<Args>(args)...) {
        m_template.caption = "Control";
        m_template.style = WS_CHILD | WS_CAPTION;
        m_template.cx = 220;
        m_template.cy = 120;
        mfc::DialogItemTemplate label;
        label.id = -1;
        label.windowClass = "STATIC";
        label.text = "&Value:";
        label.style = WS_CHILD | WS_VISIBLE;
        label.x = 5;
        label.y = 7;
        label.cx = 40;
        label.cy = 8;
        m_template.items.push_back(label);
        mfc::DialogItemTemplate item;
        item.id = kControlId;
        item.windowClass = windowClass;
        item.text = std::string(windowClass) == "BUTTON" ? "&Box" : "";
        item.style = WS_CHILD | WS_VISIBLE | style;
        item.x = 50;
        item.y = 5;
        item.cx = 60;
        item.cy = std::string(windowClass) == "COMBOBOX" ? 80 : 12;
        m_template.items.push_back(item);
        SetTemplate(&m_template);
    }

    GUID GetPageHelpGUID() override { return GUID_NULL; }
    void RegisterControls() override { AddControl(&control); }

    T control;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CHTMLTagPropertyPage::DoDataExchange(pDX);
        DDX_Control(pDX, kControlId, control);
    }

private:
    mfc::DialogTemplate m_template;
};

struct Outcome {
    int result = 0;
    std::string text;                  // the page after the run
    std::vector<std::string> messages; // message boxes shown
    bool saved = false;
};

// Runs a sheet of doc with the page added and shown first.
inline Outcome RunSheet(CHTMLTagPropertySheet& sheet, CHTMLTagPropertyPage* page,
                        std::vector<sheettest::Step> steps, const sheettest::Page& doc,
                        const sheettest::Recorder& recorder) {
    sheet.AddPage(page);
    steps.insert(steps.begin(), std::function<void()>([&sheet, page] { sheet.SetActivePage(page); }));
    sheettest::SheetRun run(sheet, std::move(steps));
    Outcome outcome;
    outcome.result = run.result;
    outcome.text = doc.Text();
    outcome.messages = run.Messages();
    outcome.saved = !recorder.saved.empty();
    return outcome;
}

// The source-view sheet of the first element of a tag name, with the page added and shown first.
inline Outcome RunPage(const std::string& html, const char* tagName, CHTMLTagPropertyPage* page,
                       std::vector<sheettest::Step> steps) {
    sheettest::Page doc(html);
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item(tagName), recorder);
    return RunSheet(*sheet, page, std::move(steps), doc, recorder);
}

inline mfc::Action Choose(int id, std::string item) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Choose;
    a.control = mfc::ControlRef::ById(id);
    a.text = std::move(item);
    return a;
}

inline mfc::Action Check(int id, mfc::CheckState state) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Check;
    a.control = mfc::ControlRef::ById(id);
    a.check = state;
    return a;
}

inline mfc::Action Click(int id) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Click;
    a.control = mfc::ControlRef::ById(id);
    return a;
}

inline mfc::Action Pick(std::string text) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Pick;
    a.text = std::move(text);
    return a;
}

} // namespace controltest
