#include "app/ShowActionSource.h"

namespace tagprops::app {

std::optional<mfc::Action> ShowActionSource::NextAction() {
    if (m_done)
        return std::nullopt;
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
    m_done = true;
    m_snapshot();
    return std::nullopt;
}

} // namespace tagprops::app
