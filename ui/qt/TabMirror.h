#pragma once
// A tab control ("SysTabControl32"): a row of tabs over a pane frame, with the
// model's captions, current tab and disabled tabs. The pages are the model's
// sibling windows laid over the pane, so the pane is drawn behind them. A
// click on a tab is the model's click (the sheet asks the page it leaves); Qt
// never changes the current tab by itself.

#include "ui/qt/MirroredWindow.h"

class QTabBar;

namespace tagprops::qt {

class TabMirror : public MirroredWindow {
public:
    TabMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

    QWidget* FocusWidget() const override;
    bool IsBackdrop() const override { return true; }
    QTabBar* Bar() const;

protected:
    void SyncContent() override;
    void SyncSelection() override;

private:
    void OnTabClicked(int index);
};

} // namespace tagprops::qt
