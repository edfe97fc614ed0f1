#pragma once
// What the sheet's tests share: a page opened as the editor's current document,
// its elements in either view, a sheet run on the headless display with a
// script of user actions and checks in between, and a recorder of the
// callbacks the editor gets.

#include "framework/HTMLTagPropertyPage.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/tags/IQXTagService.h"
#include "host/tree/IQXHtmlParser.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ResourceModule.h"
#include "sheet/HTMLTagPropertySheet.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sheettest {

// The callbacks of one sheet, as the editor would record them.
struct Recorder {
    std::vector<int> saved;       // bApply of each saved callback
    std::vector<int> aboutToSave; // bApply of each question
    bool refuse = false;          // answer the question with "no"
    struct Rename {
        std::string oldName, newName, oldId, newId;
    };
    std::vector<Rename> renames;

    static void Saved(int bApply, void* context) { static_cast<Recorder*>(context)->saved.push_back(bApply); }
    static int AboutToSave(int bApply, void* context) {
        auto* self = static_cast<Recorder*>(context);
        self->aboutToSave.push_back(bApply);
        return self->refuse ? 0 : 1;
    }
    static void Renamed(IHTMLElement*, const char* oldName, const char* newName, const char* oldId,
                        const char* newId, void* context) {
        static_cast<Recorder*>(context)->renames.push_back({oldName, newName, oldId, newId});
    }
};

// A page of text open in the editor, with the host's classes registered.
class Page {
public:
    explicit Page(std::string text, const char* target = "") {
        tp::tags::RegisterTagClasses();
        tp::tree::RegisterTreeClasses();
        m_doc = CComPtr<CQXHTMLDoc>(new CQXHTMLDoc(std::move(text), "/site/page.html"));
        tp::doc::HostContext::SetCurrentDocument(m_doc);
        tp::doc::HostContext::SetTargetType(target);
    }
    ~Page() { tp::doc::HostContext::Reset(); }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // The n-th element of that tag name in the source tree.
    CComPtr<IQXHtmlItem> Item(const char* tagName, int n = 0) const {
        CComPtr<IQXTagCollection> tags;
        CComBSTR name(tagName);
        if (FAILED(m_doc->TreeExpert()->GetTagsByName(name, &tags)) || !tags)
            return nullptr;
        CComPtr<IQXHtmlItem> item;
        tags->Item(n, &item);
        return item;
    }
    std::string Text() const { return m_doc->CurrentText(); }
    BOOL Modified() const {
        BOOL modified = FALSE;
        m_doc->GetModified(&modified);
        return modified;
    }
    CQXHTMLDoc* Doc() const { return m_doc; }

private:
    CComPtr<CQXHTMLDoc> m_doc;
};

// One step of a run: a user's action, or a check made while the sheet is open.
using Step = std::variant<mfc::Action, std::function<void()>>;

class Script : public mfc::ActionSource {
public:
    explicit Script(std::vector<Step> steps) : m_steps(std::move(steps)) {}
    std::optional<mfc::Action> NextAction() override {
        while (m_next < m_steps.size()) {
            Step& step = m_steps[m_next++];
            if (auto* action = std::get_if<mfc::Action>(&step))
                return *action;
            std::get<std::function<void()>>(step)();
        }
        return std::nullopt;
    }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};

inline mfc::Action SetText(int id, std::string text) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::SetText;
    a.control = mfc::ControlRef::ById(id);
    a.text = std::move(text);
    return a;
}
inline mfc::Action Choose(int id, std::string text) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Choose;
    a.control = mfc::ControlRef::ById(id);
    a.text = std::move(text);
    return a;
}
inline mfc::Action Press(mfc::ControlRef::Kind button) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Click;
    a.control.kind = button;
    return a;
}
inline mfc::Action Apply() {
    return Press(mfc::ControlRef::Kind::Apply);
}
inline mfc::Action OK() {
    return Press(mfc::ControlRef::Kind::OK);
}
inline mfc::Action Tab(int index) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Tab;
    a.index = index;
    return a;
}
inline mfc::Action Answer(int answer) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Answer;
    a.answer = answer;
    return a;
}
inline mfc::Action Grid(int id, mfc::GridVerb verb, int row = 0, int column = 0, std::string text = {}) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Grid;
    a.control = mfc::ControlRef::ById(id);
    a.gridVerb = verb;
    a.row = row;
    a.column = column;
    a.text = std::move(text);
    return a;
}

// Activates the tab of a page of the sheet.
inline mfc::Action TabOf(CHTMLTagPropertySheet& sheet, CHTMLTagPropertyPage* page) {
    return Tab(sheet.GetPropertyPageList()->IndexOf(page));
}

// Runs the sheet's modal loop on a headless display fed by the script.
struct SheetRun {
    mfc::HeadlessDisplay display;
    int result = 0;

    SheetRun(CHTMLTagPropertySheet& sheet, std::vector<Step> steps) : m_script(std::move(steps)) {
        display.SetActionSource(&m_script);
        mfc::DisplayScope scope(display);
        result = sheet.DoModal();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : display.MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

private:
    Script m_script;
};

// A source-view sheet with the editor's usual arguments.
inline std::unique_ptr<CHTMLTagPropertySheet> SourceSheet(IQXHtmlItem* item, Recorder& recorder,
                                                          int buttons = 7, BOOL forCreate = FALSE,
                                                          BOOL fromPageView = FALSE,
                                                          const char* innerText = "") {
    return std::make_unique<CHTMLTagPropertySheet>(item, "/site/page.html", buttons, nullptr,
                                                   &Recorder::Saved, &Recorder::AboutToSave, &recorder,
                                                   forCreate, innerText, fromPageView, FALSE, nullptr);
}

} // namespace sheettest
