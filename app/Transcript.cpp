/*
 * Collects the events of a run and renders them on request. Messages and dumps share one list, so
 * the text form keeps their order, while the JSON form puts them in two separate arrays. Saved
 * path, result, error and diff are single values, where a later set replaces the earlier one.
 */
#include "app/Transcript.h"

namespace tagprops::app {

void Transcript::AddMessage(std::string text) {
    // The copy must come first, because the next line moves text away.
    m_messages.push_back(text);
    m_entries.push_back({false, std::move(text), {}});
}

void Transcript::AddDump(std::string text, nlohmann::ordered_json json) {
    m_entries.push_back({true, std::move(text), std::move(json)});
}

std::string Transcript::OneLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Dropping the first half of a pair makes "\r\n" one \n, like a lone "\r" or "\n".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' || text[i] == '\r')
            line += "\\n";
        else
            line += text[i];
    }
    return line;
}

std::string Transcript::ToText() const {
    std::string out;
    for (const Entry& entry : m_entries) {
        if (entry.isDump) {
            out += entry.text;
            if (!entry.text.empty() && entry.text.back() != '\n')
                out += '\n';
        } else {
            out += "message: " + OneLine(entry.text) + "\n";
        }
    }
    if (m_saved)
        out += "saved: " + *m_saved + "\n";
    // An error takes the place of the result, as it does in ToJson.
    if (m_result && !m_error)
        out += "result: " + *m_result + "\n";
    if (m_diff)
        out += *m_diff;
    return out;
}

nlohmann::ordered_json Transcript::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["messages"] = m_messages;
    nlohmann::ordered_json dumps = nlohmann::ordered_json::array();
    for (const Entry& entry : m_entries) {
        if (entry.isDump)
            dumps.push_back(entry.json);
    }
    json["dumps"] = std::move(dumps);
    // The key is always present, with null when nothing was saved.
    json["saved"] = m_saved ? nlohmann::ordered_json(*m_saved) : nlohmann::ordered_json(nullptr);
    if (m_error)
        json["error"] = *m_error;
    else
        json["result"] = m_result ? nlohmann::ordered_json(*m_result) : nlohmann::ordered_json(nullptr);
    if (m_diff)
        json["diff"] = *m_diff;
    return json;
}

} // namespace tagprops::app
