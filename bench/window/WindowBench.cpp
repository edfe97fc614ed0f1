// A dialog with many controls created from a template, laid out and destroyed,
// as a page with a large form is; the goal is well under a millisecond per control.

#include "platform/mfc/Dialog.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ResourceModule.h"

#include <benchmark/benchmark.h>

namespace {

mfc::DialogTemplate ManyControls(int count) {
    mfc::DialogTemplate t;
    t.id = 1;
    t.caption = "Many";
    t.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    t.cx = 400;
    t.cy = 400;
    const char* classes[] = {"STATIC", "EDIT", "COMBOBOX", "BUTTON"};
    const DWORD styles[] = {SS_LEFT, WS_TABSTOP | ES_AUTOHSCROLL, WS_TABSTOP | CBS_DROPDOWN,
                            WS_TABSTOP | BS_AUTOCHECKBOX};
    for (int i = 0; i < count; ++i) {
        mfc::DialogItemTemplate item;
        item.id = 1000 + i;
        item.windowClass = classes[i % 4];
        item.text = "Item";
        item.style = WS_CHILD | WS_VISIBLE | styles[i % 4];
        item.x = (i % 4) * 90;
        item.y = (i / 4) * 14;
        item.cx = 80;
        item.cy = 12;
        t.items.push_back(item);
    }
    t.initialComboItems[1002] = {"a", "b", "c"};
    return t;
}

void CreateLayOutDestroy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const mfc::DialogTemplate t = ManyControls(count);
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    for (auto _ : state) {
        CDialog dlg(t);
        dlg.CreateIndirect(t);
        // Lay out: move every control once, as a page resizing its grid does.
        for (HWND child : mfc::ChildWindows(dlg.m_hWnd)) {
            CRect r;
            ::GetWindowRect(child, &r);
            dlg.ScreenToClient(&r);
            CWnd::FromHandle(child)->MoveWindow(r.left + 1, r.top, r.Width() + 2, r.Height());
        }
        dlg.DestroyWindow();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Seconds per control (the rate inverted).
    state.counters["per_control"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CreateLayOutDestroy)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
