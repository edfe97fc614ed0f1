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
    // The line of the first action not handed out (the sheet closed before
    // it); 0 when every action was.
    int FirstLineLeft() const { return Finished() ? 0 : m_script.actions[m_next].line; }

private:
    const Script& m_script;
    DumpHandler m_onDump;
    std::size_t m_next = 0;
};

} // namespace tagprops::app
