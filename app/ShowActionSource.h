#pragma once
// The input of `tagprops show`: clicks through every tab a user can select, so
// that each page is created and shown once, goes back to the tab the sheet
// opened on, then asks for a snapshot and ends the input (the sheet closes
// with Cancel).

#include "platform/mfc/HeadlessDisplay.h"

#include <functional>

namespace tagprops::app {

class ShowActionSource : public mfc::ActionSource {
public:
    using TabCount = std::function<int()>;
    using TabSelectable = std::function<bool(int)>;
    using Snapshot = std::function<void()>;
    using ActiveTab = std::function<int()>;

    ShowActionSource(TabCount count, TabSelectable selectable, Snapshot snapshot, ActiveTab active = nullptr)
        : m_count(std::move(count)), m_selectable(std::move(selectable)), m_snapshot(std::move(snapshot)),
          m_active(std::move(active)) {}

    std::optional<mfc::Action> NextAction() override;

private:
    TabCount m_count;
    TabSelectable m_selectable;
    Snapshot m_snapshot;
    ActiveTab m_active;
    int m_openedOn = -1;
    bool m_started = false;
    bool m_returned = false;
    int m_nextTab = 0;
    bool m_done = false;
};

} // namespace tagprops::app
