/*
 * Turns a finished sheet snapshot into readable text or into JSON, using nothing but the snapshot
 * passed in. The text form walks title, buttons, tabs and then an open dialog, and hands the
 * controls of both to AppendControl, which sets them out in columns. The JSON form takes the same
 * walk through ControlJson, but it keeps hidden buttons and label texts and leaves the & marks in.
 * The string helpers below hold no state, so calls need no order.
 */
#include "app/SheetReport.h"

#include <cctype>

namespace tagprops::app {

namespace {

std::string JoinQuoted(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        // Even an empty word adds its two quote marks, so an empty text can only mean the first
        // word, and no comma goes missing.
        if (!text.empty())
            text += ", ";
        text += QuoteForScript(word);
    }
    return text;
}

// The first state opens the bracket and later ones add a comma: disabled and masked give "
// (disabled, masked)". The leading space is part of the result and no state gives an empty string,
// so callers append it as it is.
std::string States(const ControlState& control) {
    std::string states;
    auto add = [&states](const char* state) {
        states += states.empty() ? " (" : ", ";
        states += state;
    };
    if (!control.enabled)
        add("disabled");
    if (!control.visible)
        add("hidden");
    if (control.readOnly)
        add("read-only");
    if (control.masked)
        add("masked");
    if (!states.empty())
        states += ")";
    return states;
}

// A text at or over the width comes back whole, so a long one shifts the columns but is not cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// A check state wins over the type and is shown without quotes. A list counts as a grid only when
// it has columns; one without them still shows its text.
std::string ValueText(const ControlState& control) {
    if (control.check)
        return *control.check;
    // A button's text is its label; a grid's value is its rows.
    if (control.type == "button" || control.type == "grid" || (control.type == "list" && control.columns))
        return "";
    return QuoteForScript(control.text);
}

void AppendControl(std::string& out, const ControlState& control) {
    // A group box is printed as a heading without id or value, and the return skips the column
    // layout.
    if (control.groupBox) {
        out += "  -- " + WithoutMnemonicMarks(control.text) + " --" + States(control) + "\n";
        return;
    }
    std::string line = "  " + Padded("#" + std::to_string(control.id), 7) + Padded(control.type, 7);
    // A static's own text goes into the value column, so its label column holds a dash.
    std::string label = control.type == "static" ? "" : WithoutMnemonicMarks(control.label);
    // The extra space keeps label and value apart when the quoted label fills or passes its 24
    // columns.
    line += Padded(label.empty() ? "-" : QuoteForScript(label), 24) + " ";
    line +=
        control.type == "static" ? QuoteForScript(WithoutMnemonicMarks(control.text)) : ValueText(control);
    // A control without a value leaves padding at the end of the line. It is trimmed before the
    // states are added, as they bring their own space.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::string states = States(control);
    out += line + states + "\n";
    if (control.items) {
        out += "           items: " + JoinQuoted(*control.items);
        // A negative index prints nothing here, while ControlJson writes it as it is.
        if (control.selected && *control.selected >= 0)
            out += "; selected @" + std::to_string(*control.selected);
        out += "\n";
    }
    if (control.columns)
        out += "           columns: " + JoinQuoted(*control.columns) + "\n";
    if (control.rows) {
        for (std::size_t row = 0; row < control.rows->size(); ++row)
            out += "           row " + std::to_string(row) + ": " + JoinQuoted((*control.rows)[row]) + "\n";
    }
}

nlohmann::ordered_json ControlJson(const ControlState& control) {
    // A list of pairs that each begin with a string becomes a JSON object, and ordered_json keeps
    // the keys in this order.
    nlohmann::ordered_json json = {{"id", control.id},           {"type", control.type},
                                   {"label", control.label},     {"text", control.text},
                                   {"enabled", control.enabled}, {"visible", control.visible}};
    // The keys from here on are optional, so a reader must take a missing readonly or masked as
    // false. An items list that is set but empty still gets its key; only an unset one leaves it
    // out.
    if (!control.mnemonic.empty())
        json["mnemonic"] = control.mnemonic;
    if (control.readOnly)
        json["readonly"] = true;
    if (control.masked)
        json["masked"] = true;
    if (control.items)
        json["items"] = *control.items;
    if (control.selected)
        json["selected"] = *control.selected;
    if (control.check)
        json["check"] = *control.check;
    if (control.columns)
        json["columns"] = *control.columns;
    if (control.rows)
        json["rows"] = *control.rows;
    return json;
}

} // namespace

// Reads left to right, taking "&&" as a pair: "Save && &Close" becomes "Save & Close". A lone "&"
// at the very end is dropped too.
std::string WithoutMnemonicMarks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

// Skips "&&" as a pair, so "R&&D &Go" gives "g" and not "d". The loop stops one short of the end
// because a last "&" has no letter after it.
std::string MnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        // tolower is undefined for negative values, which a plain char above 127 may have, hence
        // the cast.
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1]))));
    }
    return {};
}

std::string QuoteForScript(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        // The backslash goes in first and the character itself follows below. A line break is
        // replaced whole, so it skips that last step.
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string DumpJson(const nlohmann::ordered_json& json) {
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string SheetReportText(const SheetState& sheet) {
    std::string out = "sheet " + QuoteForScript(sheet.title) + "\n";
    out += "  buttons:";
    for (const ButtonState& button : sheet.buttons) {
        // Hidden buttons are left out because the text shows what a user sees.
        if (!button.visible)
            continue;
        out += " [" + WithoutMnemonicMarks(button.text) + (button.enabled ? "" : " (disabled)") + "]";
    }
    out += "\n";
    // The printed number is the index in sheet.tabs, from 0, with disabled tabs counted.
    for (std::size_t i = 0; i < sheet.tabs.size(); ++i) {
        const TabState& tab = sheet.tabs[i];
        out += "tab " + std::to_string(i) + " " + QuoteForScript(WithoutMnemonicMarks(tab.caption));
        if (!tab.enabled)
            out += " (disabled)";
        if (tab.active)
            out += " (active)";
        out += "\n";
        // Without its page a tab's controls are not known, so it says so instead of looking like
        // an empty page.
        if (!tab.created) {
            out += "  (not opened)\n";
            continue;
        }
        for (const ControlState& control : tab.controls) {
            // A static text that labels the next control is shown as that control's label.
            if (control.labelsNext)
                continue;
            AppendControl(out, control);
        }
    }
    if (sheet.dialog) {
        out += "dialog " + QuoteForScript(sheet.dialog->title) + "\n";
        for (const ControlState& control : sheet.dialog->controls) {
            if (!control.labelsNext)
                AppendControl(out, control);
        }
    }
    return out;
}

nlohmann::ordered_json SheetReportJson(const SheetState& sheet) {
    nlohmann::ordered_json json;
    json["title"] = sheet.title;
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    for (const ButtonState& button : sheet.buttons) {
        nlohmann::ordered_json entry = {{"id", button.id},
                                        {"text", button.text},
                                        {"visible", button.visible},
                                        {"enabled", button.enabled}};
        // ButtonState has no mnemonic field, unlike ControlState, so it is worked out from the
        // text here.
        if (std::string mnemonic = MnemonicOf(button.text); !mnemonic.empty())
            entry["mnemonic"] = mnemonic;
        buttons.push_back(std::move(entry));
    }
    json["buttons"] = std::move(buttons);
    nlohmann::ordered_json tabs = nlohmann::ordered_json::array();
    for (const TabState& tab : sheet.tabs) {
        nlohmann::ordered_json controls = nlohmann::ordered_json::array();
        for (const ControlState& control : tab.controls)
            controls.push_back(ControlJson(control));
        tabs.push_back(
            {{"caption", tab.caption}, {"enabled", tab.enabled}, {"controls", std::move(controls)}});
    }
    json["tabs"] = std::move(tabs);
    // The key exists only while a dialog is open; it is not written as null.
    if (sheet.dialog) {
        nlohmann::ordered_json controls = nlohmann::ordered_json::array();
        for (const ControlState& control : sheet.dialog->controls)
            controls.push_back(ControlJson(control));
        json["dialog"] = {{"title", sheet.dialog->title}, {"controls", std::move(controls)}};
    }
    return json;
}

} // namespace tagprops::app
