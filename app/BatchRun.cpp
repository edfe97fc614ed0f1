/*
 * Runs one script over a list of pages and turns the per-page JSON reports into one printed result
 * and one exit code. RunBatch expands its arguments to pages, has them edited in this process or
 * in forked children, and folds the reports into a Summary. A child hands its report back as CBOR
 * in a temporary file shared with the parent, which reads it after waitpid says the child has
 * ended. Reports are stored by page index, so the output keeps the argument order whichever child
 * ends first.
 */
#include "app/BatchRun.h"

#include "app/CommandLine.h"
#include "app/PageBatch.h"
#include "app/SheetReport.h"
#include "app/Transcript.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tagprops::app {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The extension is compared whole and in lower case: INDEX.HTM passes, page.jspx does not. This
// filters what a folder search finds; a file named directly is not tested.
bool IsPageFile(const fs::path& path) {
    const std::string extension = tp::ascii::Lower(path.extension().string());
    return extension == ".html" || extension == ".htm" || extension == ".jsp";
}

// A worker: a child process editing one page, writing its report to a file
// the program reads once the child has ended.
struct Worker {
    // The page's position in the list, which is also the slot its report goes to.
    std::size_t index = 0;
    // Opened by the parent before the fork; ReadReport closes it.
    std::FILE* report = nullptr;
};

// Fills the keys that Summary::Add and PageText read without testing for them, so a page whose
// child died is counted and printed like the others. A child killed by signal 11 gives "was ended
// by signal 11"; one that could not write its report gives "ended with code 1".
Json WorkerFailed(const std::string& page, int status) {
    Json json;
    json["page"] = page;
    json["elements"] = Json::array();
    json["changed"] = false;
    std::string how = WIFSIGNALED(status) ? "was ended by signal " + std::to_string(WTERMSIG(status))
                                          : "ended with code " + std::to_string(WEXITSTATUS(status));
    json["error"] = "the worker editing the page " + how + " before it reported";
    return json;
}

// Takes over the file and closes it. The status is the raw value from waitpid, to be decoded with
// the W macros.
Json ReadReport(std::FILE* report, const std::string& page, int status) {
    std::vector<std::uint8_t> bytes;
    // Parent and child share one file offset after a fork, and the child's writing left it at the
    // end; without the rewind nothing would be read.
    std::rewind(report);
    std::uint8_t buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, report)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + read);
    std::fclose(report);
    // Asks for strict parsing without exceptions: an empty or cut-off report comes back as a
    // discarded value, which the next test turns into a failure even if the child exited with 0.
    Json json = Json::from_cbor(bytes, true, false);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || json.is_discarded())
        return WorkerFailed(page, status);
    return json;
}

// Runs every page, at most jobs at a time, each in a process of its own.
std::vector<Json> EditPagesInWorkers(const Options& options, const std::vector<std::string>& pages,
                                     const Script& script, unsigned jobs) {
    std::vector<Json> reports(pages.size());
    std::map<pid_t, Worker> running;
    std::size_t next = 0;
    // Each round starts workers until the limit is reached or no page is left, then waits for one
    // to end. With 5 pages and 2 jobs, pages 0 and 1 start together and page 2 starts as soon as
    // either is done.
    while (next < pages.size() || !running.empty()) {
        while (running.size() < jobs && next < pages.size()) {
            std::FILE* report = std::tmpfile();
            // Output still buffered at the fork would be copied into the child, which could then
            // print it a second time.
            std::cout.flush();
            std::cerr.flush();
            // A failed tmpfile is treated like a failed fork, since the child would have nowhere
            // to report.
            pid_t pid = report ? fork() : -1;
            if (pid == 0) {
                // CBOR keeps the page's bytes as they are, where JSON text would
                // have to mend what is not UTF-8.
                std::vector<std::uint8_t> bytes =
                    Json::to_cbor(EditPageElements(options, pages[next], script));
                // The explicit flush is needed because _exit does not flush stdio. In turn, _exit
                // keeps the child from running the exit handlers and static destructors it
                // inherited.
                bool written = std::fwrite(bytes.data(), 1, bytes.size(), report) == bytes.size() &&
                               std::fflush(report) == 0;
                _exit(written ? 0 : 1);
            }
            if (pid < 0) {
                // No process to spare: this page is edited here, in turn.
                if (report)
                    std::fclose(report);
                // Blocks the parent, so no new worker starts meanwhile, though those already
                // running go on. The next page tries to fork again.
                reports[next] = EditPageElements(options, pages[next], script);
                ++next;
                continue;
            }
            running[pid] = {next++, report};
        }
        // Happens when the last pages were edited in the parent: there is no child to wait for,
        // and the outer condition then ends the loop.
        if (running.empty())
            continue;
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        auto worker = running.find(pid);
        if (worker == running.end())
            continue;
        reports[worker->second.index] =
            ReadReport(worker->second.report, pages[worker->second.index], status);
        running.erase(worker);
    }
    return reports;
}

// Both arguments may be the same object: entries in refusals and errors that have a position also
// carry the page's name, so ToText passes the entry twice.
std::string Where(const Json& page, const Json& element) {
    return page["page"].get<std::string>() + ":" + std::to_string(element["line"].get<int>()) + ":" +
           std::to_string(element["column"].get<int>()) + ": " + element["tag"].get<std::string>();
}

struct Summary {
    int pages = 0;
    int changed = 0;
    int elements = 0;
    int edited = 0;
    Json refusals = Json::array();
    // Holds two shapes: a page failure has page and error, an element failure also has line,
    // column and tag. ToText tells them apart by the presence of line.
    Json errors = Json::array();
    bool pageFailed = false;
    bool scriptFailed = false;

    // An outcome other than the three tested counts towards elements alone. A page with an error
    // still has its elements counted.
    void Add(const Json& page) {
        ++pages;
        if (page["changed"].get<bool>())
            ++changed;
        if (page.contains("error")) {
            pageFailed = true;
            errors.push_back({{"page", page["page"]}, {"error", page["error"]}});
        }
        for (const Json& element : page["elements"]) {
            ++elements;
            const std::string outcome = element["outcome"].get<std::string>();
            Json where = {{"page", page["page"]},
                          {"line", element["line"]},
                          {"column", element["column"]},
                          {"tag", element["tag"]}};
            if (outcome == "edited") {
                ++edited;
            } else if (outcome == "refused") {
                where["messages"] = element["transcript"]["messages"];
                refusals.push_back(where);
            } else if (outcome == "error") {
                scriptFailed = true;
                where["error"] = element["error"];
                errors.push_back(where);
            }
        }
    }

    int ExitCode() const {
        // The gravest failure wins: a run with one failed page, one script error and two refusals
        // gives 1, not 2 or 3.
        if (pageFailed)
            return kExitFileError;
        if (scriptFailed)
            return kExitUsageError;
        return refusals.empty() ? kExitOk : kExitRefused;
    }

    Json ToJson() const {
        return {{"pages", pages},   {"changed", changed},  {"elements", elements},
                {"edited", edited}, {"refused", refusals}, {"errors", errors}};
    }

    std::string ToText() const {
        std::string text = "summary: " + std::to_string(pages) + " pages, " + std::to_string(changed) +
                           " changed; " + std::to_string(elements) + " elements, " + std::to_string(edited) +
                           " edited, " + std::to_string(refusals.size()) + " refused, " +
                           std::to_string(errors.size()) + " errors\n";
        for (const Json& refusal : refusals) {
            std::string where = Where(refusal, refusal);
            // A refusal without messages still gets its line; one with two messages gets two lines
            // but counts once in the totals.
            if (refusal["messages"].empty())
                text += "refused: " + where + ": the sheet refused the change\n";
            for (const Json& message : refusal["messages"])
                text += "refused: " + where + ": " + Transcript::OneLine(message.get<std::string>()) + "\n";
        }
        for (const Json& error : errors) {
            if (error.contains("line"))
                text += "error: " + Where(error, error) + ": " + error["error"].get<std::string>() + "\n";
            else
                text += "error: " + error["page"].get<std::string>() + ": " +
                        error["error"].get<std::string>() + "\n";
        }
        return text;
    }
};

// A page's part of the text output: each element's transcript under its
// position, then what became of the page.
std::string PageText(const Json& page) {
    std::string text;
    for (const Json& element : page["elements"]) {
        text += Where(page, element) + "\n" + element["text"].get<std::string>();
        if (element.contains("error"))
            text += "error: " + element["error"].get<std::string>() + "\n";
    }
    if (page.contains("saved"))
        text += "saved: " + page["saved"].get<std::string>() + "\n";
    for (const Json& note : page.value("notes", Json::array()))
        text += "note: " + note.get<std::string>() + "\n";
    if (page.contains("error"))
        text += "error: " + page["page"].get<std::string>() + ": " + page["error"].get<std::string>() + "\n";
    if (page.contains("diff"))
        text += page["diff"].get<std::string>();
    return text;
}

} // namespace

// Duplicates are dropped by resolved path, while the list keeps the spelling that came first:
// "a.html ./a.html" gives just a.html, and a page named before its folder keeps its earlier place.
std::vector<std::string> CollectBatchPages(const std::vector<std::string>& arguments) {
    std::vector<std::string> pages;
    std::set<std::string> seen;
    auto add = [&](const std::string& page) {
        std::error_code error;
        // A path that does not exist can still be resolved here, so a mistyped name stays in the
        // list. If resolving fails, the spelling itself is the key.
        fs::path key = fs::weakly_canonical(page, error);
        if (seen.insert(error ? page : key.string()).second)
            pages.push_back(page);
    };
    for (const std::string& argument : arguments) {
        std::error_code error;
        if (!fs::is_directory(argument, error)) {
            add(argument);
            continue;
        }
        std::vector<std::string> found;
        // Symbolic links to folders are not entered, as the option to follow them is not given.
        for (auto it = fs::recursive_directory_iterator(argument,
                                                        fs::directory_options::skip_permission_denied, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && IsPageFile(it->path()))
                found.push_back(it->path().string());
        }
        // Directory order is unspecified, so sorting makes repeated runs alike. It is done per
        // folder, which leaves the order of the arguments as it was.
        std::sort(found.begin(), found.end());
        for (const std::string& page : found)
            add(page);
    }
    return pages;
}

int RunBatch(const Options& options, const Script& script) {
    std::vector<std::string> arguments{options.page};
    arguments.insert(arguments.end(), options.morePages.begin(), options.morePages.end());
    std::vector<std::string> pages = CollectBatchPages(arguments);
    // hardware_concurrency may return 0 when the count is unknown, and with 0 jobs the worker loop
    // would start nothing.
    unsigned jobs = options.jobs > 0 ? static_cast<unsigned>(options.jobs)
                                     : std::max(1u, std::thread::hardware_concurrency());
    std::vector<Json> reports;
    if (jobs == 1 || pages.size() == 1) {
        // One at a time: no worker is needed, each page is closed before the next opens.
        for (const std::string& page : pages)
            reports.push_back(EditPageElements(options, page, script));
    } else {
        reports = EditPagesInWorkers(options, pages, script, jobs);
    }

    Summary summary;
    for (const Json& report : reports)
        summary.Add(report);
    if (options.json) {
        Json json;
        json["pages"] = Json::array();
        // Taken by value because the copy loses its text keys and is then moved away.
        for (Json report : reports) {
            // Each element's transcript is there as JSON; its text form is for the text output.
            for (Json& element : report["elements"])
                element.erase("text");
            json["pages"].push_back(std::move(report));
        }
        json["summary"] = summary.ToJson();
        std::cout << DumpJson(json) << "\n";
    } else {
        for (const Json& report : reports)
            std::cout << PageText(report);
        std::cout << summary.ToText();
    }
    std::cout.flush();
    return summary.ExitCode();
}

} // namespace tagprops::app
