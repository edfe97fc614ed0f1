/*
 * Yields at most one tab click per call, with the members carrying the position on to the next
 * call.
 */
#include "app/ShowActionSource.h"

namespace tagprops::app {

std::optional<mfc::Action> ShowActionSource::NextAction() {
    if (m_done)
        return std::nullopt;
    if (!m_started) {
        m_started = true;
        // Read before the first click, since the clicks change the active tab.
        m_openedOn = m_active ? m_active() : -1;
    }
    int count = m_count();
    while (m_nextTab < count) {
        int tab = m_nextTab++;
        if (!m_selectable(tab))
            continue;
        mfc::Action action;
        action.kind = mfc::Action::Kind::Tab;
        action.index = tab;
        return action;
    }
    // Without a known or still existing opening tab, this step is skipped.
    if (!m_returned && m_openedOn >= 0 && m_openedOn < count) {
        m_returned = true;
        mfc::Action action;
        action.kind = mfc::Action::Kind::Tab;
        action.index = m_openedOn;
        return action;
    }
    m_done = true;
    m_snapshot();
    return std::nullopt;
}

} // namespace tagprops::app
