/*
 * Translates parsed script actions into the headless display's own action type and hands them out
 * one per call. NextAction walks the script with m_next, deals with dumps itself through the
 * handler, and passes the other actions through ToDisplayAction, which relies on the small mapping
 * functions above it. The script is held by reference, so it must outlive the source.
 */
#include "app/ScriptActionSource.h"

namespace tagprops::app {

namespace {

mfc::ControlRef ToDisplayControl(const ControlRef& control) {
    switch (control.kind) {
    case ControlRef::Kind::Item:
        return mfc::ControlRef::ById(control.id);
    case ControlRef::Kind::Label:
        return mfc::ControlRef::ByLabel(control.label);
    case ControlRef::Kind::OnlyGrid:
        return mfc::ControlRef::OnlyGrid();
    case ControlRef::Kind::Button:
        break;
    }
    // Buttons are told apart by their exact, case-sensitive label; one that is not OK, Cancel or
    // Apply becomes Help.
    mfc::ControlRef ref;
    if (control.label == "OK")
        ref.kind = mfc::ControlRef::Kind::OK;
    else if (control.label == "Cancel")
        ref.kind = mfc::ControlRef::Kind::Cancel;
    else if (control.label == "Apply")
        ref.kind = mfc::ControlRef::Kind::Apply;
    else
        ref.kind = mfc::ControlRef::Kind::Help;
    return ref;
}

// Off is returned after the switch, so the function has a value on every path; the grid verbs
// below do the same with Select.
mfc::CheckState ToDisplayCheck(CheckWanted check) {
    switch (check) {
    case CheckWanted::On:
        return mfc::CheckState::On;
    case CheckWanted::Mixed:
        return mfc::CheckState::Mixed;
    case CheckWanted::Off:
        break;
    }
    return mfc::CheckState::Off;
}

mfc::GridVerb ToDisplayGridVerb(GridVerb verb) {
    switch (verb) {
    case GridVerb::Edit:
        return mfc::GridVerb::Edit;
    case GridVerb::Choose:
        return mfc::GridVerb::Choose;
    case GridVerb::Browse:
        return mfc::GridVerb::Browse;
    case GridVerb::Add:
        return mfc::GridVerb::Add;
    case GridVerb::Delete:
        return mfc::GridVerb::Delete;
    case GridVerb::Up:
        return mfc::GridVerb::Up;
    case GridVerb::Down:
        return mfc::GridVerb::Down;
    case GridVerb::Select:
        break;
    }
    return mfc::GridVerb::Select;
}

// Compares lower-case words exactly; an answer other than yes, no or cancel, the empty text
// included, becomes IDOK.
int ToDisplayAnswer(const std::string& answer) {
    if (answer == "yes")
        return IDYES;
    if (answer == "no")
        return IDNO;
    if (answer == "cancel")
        return IDCANCEL;
    return IDOK;
}

} // namespace

// Line, control, text and index are copied whatever the verb, while check, grid, answer and cancel
// fields are set only for the verb that uses them. The others keep the defaults of mfc::Action.
mfc::Action ToDisplayAction(const ScriptAction& action) {
    mfc::Action out;
    out.line = action.line;
    out.control = ToDisplayControl(action.control);
    out.text = action.text;
    out.index = action.index;
    switch (action.verb) {
    case ActionVerb::Tab:
        out.kind = mfc::Action::Kind::Tab;
        break;
    case ActionVerb::Set:
        out.kind = mfc::Action::Kind::SetText;
        break;
    case ActionVerb::Choose:
        out.kind = mfc::Action::Kind::Choose;
        break;
    case ActionVerb::Check:
        out.kind = mfc::Action::Kind::Check;
        out.check = ToDisplayCheck(action.check);
        break;
    case ActionVerb::Click:
        out.kind = mfc::Action::Kind::Click;
        break;
    case ActionVerb::Focus:
        out.kind = mfc::Action::Kind::Focus;
        break;
    case ActionVerb::Grid:
        out.kind = mfc::Action::Kind::Grid;
        out.gridVerb = ToDisplayGridVerb(action.gridVerb);
        out.row = action.row;
        out.column = action.column;
        break;
    case ActionVerb::Answer:
        out.kind = mfc::Action::Kind::Answer;
        out.answer = ToDisplayAnswer(action.text);
        break;
    case ActionVerb::Pick:
        out.kind = mfc::Action::Kind::Pick;
        out.cancel = action.cancel;
        break;
    // Has no display form, so kind stays at its default; NextAction filters dumps out before
    // calling this.
    case ActionVerb::Dump:
        break;
    }
    return out;
}

std::optional<mfc::Action> ScriptActionSource::NextAction() {
    while (m_next < m_script.actions.size()) {
        // The position moves on before the action is handled, so a returned action counts as
        // handed out even if the display then fails on it. With set, dump, click, the second call
        // takes m_next from 1 to 3: it runs the dump handler and returns the click.
        const ScriptAction& action = m_script.actions[m_next++];
        if (action.verb != ActionVerb::Dump)
            return ToDisplayAction(action);
        // Without a handler a dump is skipped.
        if (m_onDump)
            m_onDump(action);
    }
    return std::nullopt;
}

} // namespace tagprops::app
