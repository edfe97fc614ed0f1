#pragma once
// Feeds a parsed script to the headless display one action at a time. `dump`
// is not an input: it is answered here by asking for a snapshot of the sheet,
// and the next action follows at once.

#include "app/ScriptAction.h"
#include "platform/mfc/HeadlessDisplay.h"

#include <cstddef>
#include <functional>

namespace tagprops::app {

// The display's form of a script action (everything but dump).
mfc::Action ToDisplayAction(const ScriptAction& action);

class ScriptActionSource : public mfc::ActionSource {
public:
    using DumpHandler = std::function<void(const ScriptAction&)>;

    ScriptActionSource(const Script& script, DumpHandler onDump)
        : m_script(script), m_onDump(std::move(onDump)) {}

    std::optional<mfc::Action> NextAction() override;
    // Whether every action was handed out.
    bool Finished() const { return m_next >= m_script.actions.size(); }

private:
    const Script& m_script;
    DumpHandler m_onDump;
    std::size_t m_next = 0;
};

// Clicks through every tab a user can select, so each page shows once, then
// asks for a snapshot and ends the input (the sheet closes with Cancel).
class ShowActionSource : public mfc::ActionSource {
public:
    using TabCount = std::function<int()>;
    using TabSelectable = std::function<bool(int)>;
    using Snapshot = std::function<void()>;

    ShowActionSource(TabCount count, TabSelectable selectable, Snapshot snapshot)
        : m_count(std::move(count)), m_selectable(std::move(selectable)), m_snapshot(std::move(snapshot)) {}

    std::optional<mfc::Action> NextAction() override;

private:
    TabCount m_count;
    TabSelectable m_selectable;
    Snapshot m_snapshot;
    int m_nextTab = 0;
    bool m_done = false;
};

} // namespace tagprops::app
