#include "ui/qt/Mnemonics.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/FontMapper.h"

#include <QString>
#include <algorithm>
#include <optional>

namespace tagprops::qt {
namespace {

DWORD StyleOf(HWND h) {
    return static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE));
}

bool IsLabel(HWND h) {
    const std::string cls = mfc::WindowClassName(h);
    if (cls == mfc::kStaticClass) {
        return !(StyleOf(h) & SS_NOPREFIX);
    }
    return cls == mfc::kButtonClass && mfc::IsGroupBoxStyle(StyleOf(h));
}

bool IsButton(HWND h) {
    return mfc::WindowClassName(h) == mfc::kButtonClass && !mfc::IsGroupBoxStyle(StyleOf(h));
}

// The control after a label: the first one that is no label or static text.
std::optional<std::size_t> ControlIndexAfter(const std::vector<HWND>& siblings, std::size_t label) {
    for (std::size_t i = label + 1; i < siblings.size(); ++i) {
        if (!IsLabel(siblings[i]) && mfc::WindowClassName(siblings[i]) != mfc::kStaticClass) {
            return i;
        }
    }
    return std::nullopt;
}

// The control a label names: the first one after it, when a person can reach it.
HWND ControlAfter(const std::vector<HWND>& siblings, std::size_t label) {
    const std::optional<std::size_t> index = ControlIndexAfter(siblings, label);
    if (!index || !mfc::WhyUnreachable(siblings[*index]).empty()) {
        return nullptr;
    }
    return siblings[*index];
}

// Every control the letter names in the container, in tab order.
std::vector<HWND> FindIn(HWND container, char32_t letter) {
    std::vector<HWND> targets;
    const std::vector<HWND> children = mfc::ChildWindows(container);
    for (std::size_t i = 0; i < children.size(); ++i) {
        HWND child = children[i];
        if (!(IsLabel(child) || IsButton(child)) || MnemonicOf(mfc::WindowText(child)) != letter) {
            continue;
        }
        if (!mfc::WhyUnreachable(child).empty() && !IsLabel(child)) {
            continue;
        }
        if (IsButton(child)) {
            targets.push_back(child);
        } else if (HWND target = ControlAfter(children, i)) {
            targets.push_back(target);
        }
    }
    return targets;
}

// The controls the letter names on the current page of a sheet, else in the window.
std::vector<HWND> MnemonicTargets(HWND modalWindow, char32_t letter) {
    if (!::IsWindow(modalWindow) || !letter) {
        return {};
    }
    if (dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(modalWindow))) {
        auto page = reinterpret_cast<HWND>(::SendMessage(modalWindow, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (std::vector<HWND> targets = page ? FindIn(page, letter) : std::vector<HWND>{}; !targets.empty()) {
            return targets;
        }
    }
    return FindIn(modalWindow, letter);
}

// Of several controls one letter names, the one after the focused one (round
// again after the last), as a dialog manager moves on each press.
HWND NextOf(const std::vector<HWND>& targets) {
    if (targets.empty()) {
        return nullptr;
    }
    auto at = std::find(targets.begin(), targets.end(), ::GetFocus());
    return (at == targets.end() || at + 1 == targets.end()) ? targets.front() : *(at + 1);
}

} // namespace

std::vector<LabelledControl> LabelledControls(HWND container) {
    std::vector<LabelledControl> pairs;
    const std::vector<HWND> children = mfc::ChildWindows(container);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (mfc::WindowClassName(children[i]) != mfc::kStaticClass || mfc::WindowText(children[i]).empty()) {
            continue;
        }
        const std::optional<std::size_t> control = ControlIndexAfter(children, i);
        // Only the static text right before a control names it (not a heading further up).
        if (control && *control == i + 1) {
            pairs.push_back({children[i], children[*control]});
        }
    }
    return pairs;
}

QString WithoutMnemonic(const QString& label) {
    QString out;
    out.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i;
        }
        out += label[i];
    }
    return out;
}

char32_t MnemonicOf(std::string_view label) {
    const QString text = FromModel(label);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') {
            continue;
        }
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower().unicode();
    }
    return 0;
}

HWND FindMnemonicTarget(HWND modalWindow, char32_t letter) {
    return NextOf(MnemonicTargets(modalWindow, letter));
}

mfc::InputResult PressMnemonic(HWND modalWindow, char32_t letter) {
    const std::vector<HWND> targets = MnemonicTargets(modalWindow, letter);
    HWND target = NextOf(targets);
    if (!target) {
        return mfc::InputResult::Refused("no control has that mnemonic");
    }
    // A button is pressed by its letter only when no other control shares it.
    if (IsButton(target) && targets.size() == 1) {
        return mfc::Click(target);
    }
    if (std::string why = mfc::WhyUnreachable(target); !why.empty()) {
        return mfc::InputResult::Refused(why);
    }
    // The dialog manager moves there as Tab does (an edit selects its text).
    ::SendMessage(modalWindow, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    return mfc::InputResult::Ok();
}

} // namespace tagprops::qt
