#pragma once
// What a run reports, in the order it happened: every message box shown, every
// dump of the sheet, the page saved, and last the result (or the script error).
// Rendered as lines of text or as one JSON object.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tagprops::app {

class Transcript {
public:
    void AddMessage(std::string text);
    // A dump of the sheet: its text form and its JSON form.
    void AddDump(std::string text, nlohmann::ordered_json json);
    void SetSaved(std::string path) { m_saved = std::move(path); }
    void SetResult(bool ok) { m_result = ok ? "OK" : "Cancel"; }
    void SetError(std::string error) { m_error = std::move(error); }
    // run --diff: what the run would change (empty: nothing), in place of saving.
    void SetDiff(std::string diff) { m_diff = std::move(diff); }

    const std::vector<std::string>& Messages() const { return m_messages; }
    bool HasError() const { return m_error.has_value(); }

    // "message: ...", dumps, "saved: ...", "result: ..." lines, then the diff;
    // the error is not part of it (the program prints it to the error stream).
    std::string ToText() const;
    nlohmann::ordered_json ToJson() const;

    // A message on one line: line breaks written as \n.
    static std::string OneLine(const std::string& text);

private:
    struct Entry {
        bool isDump = false;
        std::string text;
        nlohmann::ordered_json json;
    };
    std::vector<Entry> m_entries;
    std::vector<std::string> m_messages;
    std::optional<std::string> m_saved;
    std::optional<std::string> m_result;
    std::optional<std::string> m_error;
    std::optional<std::string> m_diff;
};

} // namespace tagprops::app
