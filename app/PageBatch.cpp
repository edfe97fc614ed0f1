/*
 * Applies one script to the elements of a page that a selector matches and reports the results as
 * JSON. The matches are collected first, then each gets a new sheet over the same open page, so a
 * later sheet works on what earlier ones wrote. After the last one the page is compared with its
 * file and either diffed or saved. A failure of the page goes into the top-level "error", a
 * failure of one sheet into that element's entry.
 */
#include "app/PageBatch.h"

#include "app/CommandLine.h"
#include "app/ElementChoice.h"
#include "app/LineIndex.h"
#include "app/OpenedPage.h"
#include "app/ScriptDrive.h"
#include "app/SheetRun.h"
#include "app/Transcript.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/tree/PageTree.h"

#include <vector>

namespace tagprops::app {

namespace {

struct Match {
    unsigned node = 0;
    TextPosition position;
    std::string tag;
};

// The elements the selector names, taken before any edit: node ids stay valid
// while the sheets edit the page, positions are those of the page as read.
std::optional<std::vector<Match>> FindMatches(const tp::tree::PageTree& tree, const std::string& selector,
                                              std::string& error) {
    auto nodes = ChooseElements(selector, tree, error);
    if (!nodes)
        return std::nullopt;
    LineIndex lines(tree.sourceText());
    std::vector<Match> matches;
    for (unsigned node : *nodes) {
        matches.push_back(
            {node, lines.PositionOf(tree.sourceOffset(node).value_or(0)), std::string(tree.tagName(node))});
    }
    return matches;
}

nlohmann::ordered_json EditElement(const Options& options, OpenedPage& page, const Match& match,
                                   const Script& script) {
    nlohmann::ordered_json json;
    json["line"] = match.position.line;
    json["column"] = match.position.column;
    json["tag"] = match.tag;
    page.SetNode(match.node);
    SheetRun run(options, page);
    Transcript transcript;
    DriveResult driven;
    std::optional<Failure> failure = run.Build();
    // Taken before the script runs and compared after it; page.Changed() would also count the
    // edits of earlier elements.
    const std::string before = page.CurrentText();
    if (!failure)
        failure = DriveSheet(run, script, transcript, driven);
    // The order decides which outcome wins: errors come first, and refused is tested before ok,
    // since a refused sheet that ended with Cancel would otherwise read as "cancelled".
    if (failure) {
        json["outcome"] = "error";
        json["error"] = failure->Reason();
    } else if (driven.scriptError) {
        std::string error =
            "line " + std::to_string(driven.scriptError->line) + ": " + driven.scriptError->reason;
        // Has to come before ToText and ToJson read the transcript below.
        transcript.SetError(error);
        json["outcome"] = "error";
        json["error"] = error;
    } else if (!run.SyncError().empty()) {
        json["outcome"] = "error";
        json["error"] = run.SyncError();
    } else if (driven.refused) {
        json["outcome"] = "refused";
    } else if (!driven.ok) {
        json["outcome"] = "cancelled";
    } else {
        json["outcome"] = page.CurrentText() != before ? "edited" : "unchanged";
    }
    json["text"] = transcript.ToText();
    json["transcript"] = transcript.ToJson();
    return json;
}

} // namespace

nlohmann::ordered_json EditPageElements(const Options& commandOptions, const std::string& path,
                                        const Script& script) {
    // OpenedPage::Read takes the path from the options, so a copy carries this page's path.
    Options options = commandOptions;
    options.page = path;
    nlohmann::ordered_json json;
    json["page"] = path;
    json["elements"] = nlohmann::ordered_json::array();
    json["changed"] = false;
    OpenedPage page;
    if (auto failure = page.Read(options)) {
        json["error"] = failure->Reason();
        return json;
    }
    std::string error;
    // The caller has to have set options.select.
    std::optional<std::vector<Match>> matches = FindMatches(page.Doc().Tree(), *options.select, error);
    if (!matches) {
        json["error"] = "bad selector \"" + *options.select + "\": " + error;
        return json;
    }
    for (const Match& match : *matches)
        json["elements"].push_back(EditElement(options, page, match, script));
    if (!page.Changed())
        return json;
    json["changed"] = true;
    // For a Run command with diff, Read opens the page only to be looked at and Save would refuse
    // it, so this branch returns first.
    if (options.diff) {
        json["diff"] = page.Diff(path);
        return json;
    }
    // A failed save leaves "changed" true beside "error"; it is "saved" that tells the file was
    // written.
    if (auto failure = page.Save(path)) {
        json["error"] = failure->Reason();
        return json;
    }
    json["saved"] = path;
    if (!page.SaveNotes().empty())
        json["notes"] = page.SaveNotes();
    return json;
}

} // namespace tagprops::app
