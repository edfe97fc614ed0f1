/*
 * Stands in for a screen: it measures text on a fixed character cell and turns scripted actions
 * into input on the innermost modal window. WaitForInput draws actions from the source; Perform
 * queues answers and picks for later, or finds the named control through ResolveControl and acts
 * on it. ShowMessageBox and Choose take from those queues, so an answer has to be queued before
 * the action that opens its box. A refusal is kept in m_failure, after which WaitForInput reports
 * the end of input.
 */
#include "platform/mfc/HeadlessDisplay.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>

namespace mfc {
namespace {

// Characters as a display counts them: UTF-8 code points, '&' prefixes dropped.
int VisibleLength(std::string_view line, bool prefixes) {
    int n = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if ((c & 0xC0) == 0x80) {
            continue;
        }
        if (prefixes && c == '&') {
            // A doubled '&' shows as one literal '&' and both bytes are consumed here; a single
            // one adds nothing. "&Save && go" therefore counts 9.
            if (i + 1 < line.size() && line[i + 1] == '&') {
                ++i;
                ++n;
            }
            continue;
        }
        ++n;
    }
    return n;
}

// The views point into `text`, which must outlive them. Empty text gives one empty line, and
// "a\r\n" gives "a" and "", so a trailing break adds to the height.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t brk = text.find('\n', start);
        std::string_view line =
            text.substr(start, brk == std::string_view::npos ? std::string_view::npos : brk - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (brk == std::string_view::npos) {
            break;
        }
        start = brk + 1;
    }
    return lines;
}

std::string NameOf(int answer) {
    return ButtonName(answer);
}

} // namespace

std::string Describe(const ControlRef& ref) {
    switch (ref.kind) {
    case ControlRef::Kind::Id:
        return "#" + std::to_string(ref.id);
    case ControlRef::Kind::Label:
        return "\"" + ref.label + "\"";
    case ControlRef::Kind::OK:
        return "OK";
    case ControlRef::Kind::Cancel:
        return "Cancel";
    case ControlRef::Kind::Apply:
        return "Apply";
    case ControlRef::Kind::Help:
        return "Help";
    case ControlRef::Kind::OnlyGrid:
        return "the grid";
    }
    return "?";
}

// The front action is moved out before pop_front destroys it. An empty queue answers nullopt,
// which WaitForInput takes as the end of the script.
std::optional<Action> ActionQueue::NextAction() {
    if (m_actions.empty()) {
        return std::nullopt;
    }
    Action a = std::move(m_actions.front());
    m_actions.pop_front();
    return a;
}

// Scales the widest line and the number of lines by the fixed cell; the font is ignored, so bold
// or larger type measures the same. With DT_WORDBREAK and wrapWidth 60 the limit is 10 characters:
// "one two three" becomes "one two" and "three", 7 characters by 2 lines, or 42 x 26.
SIZE HeadlessDisplay::MeasureText(std::string_view text, const FontSpec&, UINT format, int wrapWidth) {
    const bool prefixes = !(format & DT_NOPREFIX);
    std::vector<std::string_view> lines;
    if (format & DT_SINGLELINE) {
        // The text stays whole, so a '\n' inside it counts as a character.
        lines.push_back(text);
    } else {
        lines = SplitLines(text);
    }
    int widest = 0;
    int count = 0;
    // Zero stands for no wrapping, so a width below one character is raised to 1; otherwise 5 / 6
    // would give 0 and switch wrapping off.
    const int wrapChars = (format & DT_WORDBREAK) && wrapWidth > 0 ? std::max(1, wrapWidth / kCharWidth) : 0;
    for (std::string_view line : lines) {
        if (!wrapChars) {
            widest = std::max(widest, VisibleLength(line, prefixes));
            ++count;
            continue;
        }
        // Greedy wrapping at blanks; a word longer than the line stands alone.
        int current = 0;
        std::size_t pos = 0;
        bool any = false;
        // `<=` lets an empty line, or the empty word after a trailing blank, pass through once;
        // the loop ends at the break when no blank is left.
        while (pos <= line.size()) {
            std::size_t blank = line.find(' ', pos);
            std::string_view word =
                line.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
            const int w = VisibleLength(word, prefixes);
            if (!any) {
                current = w;
                any = true;
            } else if (current + 1 + w <= wrapChars) {
                current += 1 + w;
            } else {
                widest = std::max(widest, current);
                ++count;
                current = w;
            }
            if (blank == std::string_view::npos) {
                break;
            }
            pos = blank + 1;
        }
        widest = std::max(widest, current);
        ++count;
    }
    return SIZE{widest * kCharWidth, std::max(count, 1) * kLineHeight};
}

FontMetrics HeadlessDisplay::GetFontMetrics(const FontSpec&) {
    return FontMetrics{kCharWidth, kLineHeight};
}

int HeadlessDisplay::GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return 1024;
    case SM_CYSCREEN:
        return 768;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYCAPTION:
        return 18;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CYMENU:
        return 19;
    default:
        return 0;
    }
}

// Performs at most one action on a window per call, absorbing queued answers and picks on the way.
// A missing source, an exhausted one and an earlier failure look alike to the caller: EndOfInput.
InputWait HeadlessDisplay::WaitForInput(HWND) {
    while (!m_failure && m_source) {
        std::optional<Action> action = m_source->NextAction();
        if (!action) {
            return InputWait::EndOfInput;
        }
        // Set before Perform, because a message box raised while the action runs reports this line
        // if its queued answer does not fit.
        m_lastLine = action->line;
        InputResult result = Perform(*action);
        if (!result) {
            m_failure = ActionFailure{action->line, result.reason};
            return InputWait::EndOfInput;
        }
        // Answer and Pick only fill a queue and give the window nothing to process, so the next
        // action is fetched at once.
        if (action->kind != Action::Kind::Answer && action->kind != Action::Kind::Pick) {
            return InputWait::Delivered;
        }
    }
    return InputWait::EndOfInput;
}

// Starts from the style's default button and replaces it with the front queued answer if the box
// has that button. An answer that does not fit is used up all the same: the box returns its
// default, and the mismatch becomes the failure that ends input at the next WaitForInput. IDYES
// queued for an MB_OK box ends this way.
int HeadlessDisplay::ShowMessageBox(const MessageBoxRequest& request) {
    MessageBoxRecord record;
    record.text = request.text;
    record.caption = request.caption;
    record.style = request.style;
    record.answer = MessageBoxDefaultButton(request.style);
    if (!m_answers.empty()) {
        const int answer = m_answers.front();
        m_answers.pop_front();
        std::vector<int> buttons = MessageBoxButtons(request.style);
        if (std::find(buttons.begin(), buttons.end(), answer) != buttons.end()) {
            record.answer = answer;
            record.queued = true;
        } else if (!m_failure) {
            m_failure = ActionFailure{m_lastLine, "the message box \"" + request.text + "\" has no " +
                                                      NameOf(answer) + " button"};
        }
    }
    // Recorded before the listener runs, so the listener already finds this box in MessageBoxes().
    m_messageBoxes.push_back(record);
    if (m_messageBoxListener) {
        m_messageBoxListener(record);
    }
    return record.answer;
}

// Takes the front pick, where nullopt means cancel and an empty string is a real, empty choice.
// With nothing queued the answer keeps its initial state.
ChooserAnswer HeadlessDisplay::Choose(const ChooserRequest& request) {
    ChooserAnswer answer;
    if (!m_picks.empty()) {
        std::optional<std::string> pick = std::move(m_picks.front());
        m_picks.pop_front();
        answer.cancelled = !pick.has_value();
        answer.text = pick.value_or(std::string());
    }
    m_choosers.push_back(ChooserRecord{request, answer});
    return answer;
}

void HeadlessDisplay::ShowHelp(HWND, const std::string& topic) {
    m_help.push_back(HelpRecord{topic});
}

namespace {

// A group box shares its window class with push buttons, so the style has to be checked too.
bool IsGroupBox(HWND h) {
    return detail::EqualsNoCase(WindowClassName(h), kButtonClass) &&
           IsGroupBoxStyle(static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)));
}

// Right and bottom edges lie outside: a frame from 0 to 100 holds x = 0 and x = 99 but not 100.
bool Holds(const RECT& outer, LONG x, LONG y) {
    return outer.left <= x && x < outer.right && outer.top <= y && y < outer.bottom;
}

bool Holds(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The label of the innermost group box whose frame holds the control's top
// left corner (a combo box's rectangle reaches down over its list); "" when
// none does.
std::string GroupOf(HWND control, const std::vector<HWND>& children) {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    std::string group;
    RECT best{};
    for (HWND h : children) {
        RECT frame{};
        if (h == control || !IsGroupBox(h) || !::GetWindowRect(h, &frame) ||
            !Holds(frame, rect.left, rect.top)) {
            continue;
        }
        // A later frame wins only if it lies inside the best one, so for labelled, nested frames
        // the order of the children does not matter. Of frames that merely overlap, the first
        // stays.
        if (group.empty() || Holds(best, frame)) {
            best = frame;
            group = NormalizeLabel(WindowText(h));
        }
    }
    return group;
}

// The controls labelled `wanted`: the control after each static text with that
// label (past other static texts), else the buttons with that caption.
std::vector<HWND> ControlsLabelled(const std::vector<HWND>& children, const std::string& wanted) {
    // Relies on `children` listing a label before its control. Buttons are tried only if no static
    // text led to a control, so a button with the same caption does not make a label ambiguous.
    std::vector<HWND> found;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!detail::EqualsNoCase(WindowClassName(children[i]), kStaticClass) ||
            !detail::EqualsNoCase(NormalizeLabel(WindowText(children[i])), wanted)) {
            continue;
        }
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (!detail::EqualsNoCase(WindowClassName(children[j]), kStaticClass)) {
                found.push_back(children[j]);
                break;
            }
        }
    }
    if (!found.empty()) {
        return found;
    }
    for (HWND h : children) {
        if (detail::EqualsNoCase(WindowClassName(h), kButtonClass) && !IsGroupBox(h) &&
            detail::EqualsNoCase(NormalizeLabel(WindowText(h)), wanted)) {
            found.push_back(h);
        }
    }
    return found;
}

} // namespace

// A label names one control. "GROUP/LABEL" picks the one inside the group box
// GROUP; a label that names several is an error that names them all.
HWND HeadlessDisplay::ResolveLabel(HWND container, const std::string& label, std::string& reason) const {
    const std::vector<HWND> children = ChildWindows(container);
    // The whole label is tried first, so one that has a slash of its own, such as "km/h", is found
    // before it would be read as group "km" and label "h".
    std::vector<HWND> found = ControlsLabelled(children, NormalizeLabel(label));
    const std::size_t slash = label.find('/');
    if (found.empty() && slash != std::string::npos) {
        const std::string group = NormalizeLabel(label.substr(0, slash));
        // The assignment yields `found` itself, so erase_if filters the new matches in place and
        // keeps those whose innermost group is the one asked for.
        std::erase_if(found = ControlsLabelled(children, NormalizeLabel(label.substr(slash + 1))),
                      [&](HWND h) { return !detail::EqualsNoCase(GroupOf(h, children), group); });
    }
    if (found.size() == 1) {
        return found.front();
    }
    if (found.empty()) {
        reason = "there is no control labelled \"" + label + "\"";
        return nullptr;
    }
    // Several matches: each is listed with its id and group. With "Width" in the groups Left and
    // Right the message suggests "Left/Width", built from the first match that has a group.
    reason = "the label \"" + label + "\" names " + std::to_string(found.size()) + " controls:";
    std::string example;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string group = GroupOf(found[i], children);
        reason += (i == 0 ? " #" : ", #") + std::to_string(::GetDlgCtrlID(found[i]));
        if (!group.empty()) {
            reason += " in \"" + group + "\"";
            if (example.empty()) {
                example = group + "/" + NormalizeLabel(label);
            }
        }
    }
    if (!example.empty()) {
        reason += "; name the group too, as \"" + example + "\"";
    }
    return nullptr;
}

// A grid action without a control: the active tab or dialog must hold exactly one grid.
HWND HeadlessDisplay::ResolveOnlyGrid(HWND container, std::string& reason) const {
    std::vector<HWND> grids;
    for (HWND h : ChildWindows(container)) {
        // The cast crosses from the window object to a separate interface, so only grid controls
        // pass; a child without a permanent CWnd gives null and is skipped.
        if (dynamic_cast<IGridAutomation*>(CWnd::FromHandlePermanent(h))) {
            grids.push_back(h);
        }
    }
    if (grids.size() == 1) {
        return grids.front();
    }
    reason = grids.empty()
                 ? "there is no grid here"
                 : "there are " + std::to_string(grids.size()) + " grids here: name the one meant (#N)";
    return nullptr;
}

HWND HeadlessDisplay::ResolveControl(const ControlRef& ref, std::string& reason) const {
    HWND modal = ActiveModalWindow();
    if (!modal) {
        reason = "no dialog is open";
        return nullptr;
    }
    auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(modal));
    HWND container = modal;
    if (sheet) {
        // On a sheet, numbered and labelled controls sit on the active page, while OK, Cancel,
        // Apply and Help belong to the sheet itself. Hence `container` is searched for the former
        // and `modal` for the latter.
        container = reinterpret_cast<HWND>(::SendMessage(modal, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    auto button = [&](int id, const char* name) -> HWND {
        HWND h = ::GetDlgItem(modal, id);
        if (!h) {
            reason = std::string("there is no ") + name + " button";
        }
        return h;
    };
    switch (ref.kind) {
    case ControlRef::Kind::OK:
        return button(IDOK, "OK");
    case ControlRef::Kind::Cancel:
        return button(IDCANCEL, "Cancel");
    case ControlRef::Kind::Apply:
        return button(ID_APPLY_NOW, "Apply");
    case ControlRef::Kind::Help:
        // A sheet's Help is IDHELP; a dialog's Help button may send ID_HELP instead.
        if (HWND help = ::GetDlgItem(modal, ID_HELP)) {
            return help;
        }
        return button(IDHELP, "Help");
    case ControlRef::Kind::Id: {
        HWND h = ::GetDlgItem(container, ref.id);
        if (!h) {
            reason = "there is no control #" + std::to_string(ref.id);
        }
        return h;
    }
    case ControlRef::Kind::Label:
        return ResolveLabel(container, ref.label, reason);
    case ControlRef::Kind::OnlyGrid:
        return ResolveOnlyGrid(container, reason);
    }
    return nullptr;
}

// Answer and Pick come first as they need no open dialog, then Tab as it names no control; the
// rest share one control lookup. A refusal is returned but not recorded here: WaitForInput stores
// it, so a direct caller has to look at the result.
InputResult HeadlessDisplay::Perform(const Action& action) {
    switch (action.kind) {
    case Action::Kind::Answer:
        m_answers.push_back(action.answer);
        return InputResult::Ok();
    case Action::Kind::Pick:
        m_picks.push_back(action.cancel ? std::nullopt : std::optional<std::string>(action.text));
        return InputResult::Ok();
    case Action::Kind::Tab: {
        HWND modal = ActiveModalWindow();
        auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(modal));
        if (!sheet) {
            return InputResult::Refused("the open dialog has no tabs");
        }
        // An index of 0 or more goes to SelectTab as it stands; a negative one, the default, asks
        // for a search by caption, which the first match ends.
        int index = action.index;
        if (index < 0) {
            CTabCtrl* tabs = sheet->GetTabControl();
            const std::string wanted = NormalizeLabel(action.text);
            for (int i = 0; tabs && i < tabs->GetItemCount() && index < 0; ++i) {
                if (detail::EqualsNoCase(NormalizeLabel(tabs->GetItemText(i).View()), wanted)) {
                    index = i;
                }
            }
            if (index < 0) {
                return InputResult::Refused("there is no tab \"" + action.text + "\"");
            }
        }
        return SelectTab(modal, index);
    }
    default:
        break;
    }
    std::string reason;
    HWND target = ResolveControl(action.control, reason);
    if (!target) {
        return InputResult::Refused(reason);
    }
    switch (action.kind) {
    case Action::Kind::SetText:
        return TypeText(target, action.text);
    case Action::Kind::Choose:
        return action.index >= 0 ? ChooseItem(target, action.index) : ChooseItemText(target, action.text);
    case Action::Kind::Check:
        return SetCheck(target, action.check);
    case Action::Kind::Click:
        return Click(target);
    case Action::Kind::Focus:
        return Focus(target);
    case Action::Kind::Grid: {
        // AutomateGrid is called directly on the object, not through input to its window, so
        // whether the grid can be reached is asked first.
        if (std::string why = WhyUnreachable(target); !why.empty()) {
            return InputResult::Refused(why);
        }
        auto* grid = dynamic_cast<IGridAutomation*>(CWnd::FromHandlePermanent(target));
        if (!grid) {
            return InputResult::Refused(Describe(action.control) + " is not a grid");
        }
        return grid->AutomateGrid(action.gridVerb, action.row, action.column, action.text);
    }
    default:
        return InputResult::Refused("unsupported action");
    }
}

} // namespace mfc
