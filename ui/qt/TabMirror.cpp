/*
 * Shows the model's tab control as a tab bar across the top of a widget that paints the pane frame
 * below it. Captions, enabled states and the current tab flow from the model into the bar through
 * the sync methods. A left press goes the other way, by a callback that delivers the click to the
 * model and leaves the bar's current tab alone until a selection sync reads it back. The bar, not
 * the widget around it, takes the focus.
 */
#include "ui/qt/TabMirror.h"

#include "platform/mfc/TabCtrl.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/WindowMirror.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <functional>

namespace tagprops::qt {
namespace {

// The model places its pages below a row of tabs this high.
constexpr int kTabRowHeight = 24;

class TabBar : public QTabBar {
public:
    TabBar(QWidget* parent, std::function<void(int)> onClick)
        : QTabBar(parent), m_onClick(std::move(onClick)) {
        setDrawBase(false);
        setExpanding(false);
        setUsesScrollButtons(true);
        setElideMode(Qt::ElideNone);
    }

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        // A style may ask for more than the row holds: a hint of 30 becomes 24, while 20 stays 20.
        size.setHeight(std::min(size.height(), kTabRowHeight));
        return size;
    }
    // The base handler is not called, since it would switch the tab before the model has decided.
    // Beside the tabs tabAt answers -1, and such a press is dropped like one on a disabled tab.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        const int index = tabAt(event->position().toPoint());
        if (index >= 0 && isTabEnabled(index)) {
            m_onClick(index);
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override {}
    // QTabBar would change the tab on a wheel turn; the ignored event goes on to the parent
    // widget.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    std::function<void(int)> m_onClick;
};

class TabControlWidget : public QWidget {
public:
    TabControlWidget(QWidget* parent, std::function<void(int)> onClick) : QWidget(parent) {
        setFocusPolicy(Qt::NoFocus);
        m_bar = new TabBar(this, std::move(onClick));
        m_bar->setFocusPolicy(Qt::StrongFocus);
    }
    QTabBar* Bar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent*) override {
        // The bar is inset by 2 pixels on each side; a control 3 pixels wide gives it a width of
        // 0, not -1.
        m_bar->setGeometry(2, 0, std::max(0, width() - 4), kTabRowHeight);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
        // The pane reaches up under the tabs by the style's overlap, so that the frame joins them.
        // In a control 200 high with an overlap of 1 it starts at 23 and is 177 high, which ends
        // at the bottom edge.
        option.rect = QRect(0, kTabRowHeight - overlap, width(), height() - kTabRowHeight + overlap);
        option.tabBarSize = m_bar->sizeHint();
        option.tabBarRect = QRect(2, 0, m_bar->sizeHint().width(), kTabRowHeight);
        // tabRect counts from the bar's left edge, so the bar's inset of 2 is added to get this
        // widget's coordinates.
        option.selectedTabRect =
            m_bar->currentIndex() >= 0 ? m_bar->tabRect(m_bar->currentIndex()).translated(2, 0) : QRect();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }

private:
    TabBar* m_bar;
};

} // namespace

TabMirror::TabMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent) : MirroredWindow(mirror, hWnd) {
    SetWidget(new TabControlWidget(parent, [this](int index) { OnTabClicked(index); }));
}

QTabBar* TabMirror::Bar() const {
    return m_widget ? static_cast<TabControlWidget*>(m_widget.data())->Bar() : nullptr;
}

QWidget* TabMirror::FocusWidget() const {
    return Bar();
}

void TabMirror::SyncContent() {
    QTabBar* bar = Bar();
    auto* tabs = dynamic_cast<CTabCtrl*>(CWnd::FromHandle(m_hWnd));
    if (!bar || !tabs) {
        return;
    }
    const int count = tabs->GetItemCount();
    // Tabs are added and dropped at the end, and the loop below rewrites those that differ. When
    // A, B, C becomes A, C, the third tab goes and the second is renamed to C.
    while (bar->count() > count) {
        bar->removeTab(bar->count() - 1);
    }
    while (bar->count() < count) {
        bar->addTab(QString());
    }
    for (int i = 0; i < count; ++i) {
        const QString caption = FromModel(tabs->GetItemText(i).View());
        if (bar->tabText(i) != caption) {
            bar->setTabText(i, caption);
        }
        const bool enabled = tabs->CanSelectItem(i) != FALSE;
        if (bar->isTabEnabled(i) != enabled) {
            bar->setTabEnabled(i, enabled);
        }
    }
    // The frame is painted from the bar's size and selected tab, so new captions can change it
    // too.
    m_widget->update();
}

void TabMirror::SyncSelection() {
    QTabBar* bar = Bar();
    if (!bar) {
        return;
    }
    const int current = static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURSEL, 0, 0));
    // An index of -1 (no current tab) or one beyond the bar's tabs leaves the bar as it is.
    if (current >= 0 && current < bar->count() && bar->currentIndex() != current) {
        bar->setCurrentIndex(current);
        m_widget->update();
    }
}

void TabMirror::OnTabClicked(int index) {
    if (!AcceptsInput()) {
        return;
    }
    // The action holds copies of the handle and the index instead of this, so it does not depend
    // on the mirror while the model runs.
    const HWND hWnd = m_hWnd;
    Deliver([hWnd, index] { return mfc::SelectTab(hWnd, index); });
}

} // namespace tagprops::qt
