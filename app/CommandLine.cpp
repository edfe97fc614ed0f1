/*
 * Turns the argument list into an Options value, or into the text and exit code to end with.
 * ParseCommandLine registers three subcommands with CLI11, and the two Add functions bind their
 * options to one shared Options object that the parser fills. The order matters: register, turn
 * away an unknown command word, parse, see which subcommand was met, then check the batch rules
 * that CLI11 was not told about. The result holds options just when all of this succeeds.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace tagprops::app {

namespace {

// Called once for each subcommand. CLI11 keeps references to the fields, so the Options object
// must outlive the parse; the subcommands can share it because one of them is accepted per command
// line.
void AddPageOptions(CLI::App& command, Options& options) {
    command.add_option("PAGE", options.page, "the HTML or JSP page")->required()->type_name("");
    auto* select = command
                       .add_option("--select", options.select,
                                   "the element: TAG#ID.CLASS[ATTR=VALUE] steps separated by blanks, "
                                   "optionally ended by :nth(N); it must match one element")
                       ->type_name("SELECTOR");
    auto* at = command.add_option("--at", options.at, "the innermost element holding LINE:COL (from 1)")
                   ->type_name("LINE:COL");
    // Giving both is a parse error, so at most one of the two is set after a successful parse.
    select->excludes(at);
    at->excludes(select);
    command.add_flag("--design", options.design, "open the sheet on the design view (browser element)");
    command.add_flag("--create", options.create, "the element is being created");
    command.add_flag("--from-script-editor", options.fromScriptEditor,
                     "the request comes from the script editor");
    // No default is stored: without the option the field stays empty, which later code can tell
    // from an explicit jsp or web.
    command
        .add_option("--target", options.target, "the kind of site: jsp or web (default: jsp for .jsp pages)")
        ->check(CLI::IsMember({"jsp", "web"}))
        ->type_name("jsp|web");
    command
        .add_option("--site", options.site,
                    "the site's root folder: the pages whose server data the sheet may read "
                    "(default: the page's folder)")
        ->type_name("DIR");
    // The value is a sum of bits, hence the upper limit of 7: 5 means OK and Apply without Cancel.
    command
        .add_option("--buttons", options.buttons,
                    "the buttons: 1 OK, 2 Cancel, 4 Apply, added up (default 7)")
        ->check(CLI::Range(0, 7))
        ->type_name("N");
}

// run's change preview and batch: --diff, --each over further pages and folders.
void AddBatchOptions(CLI::App& run, Options& options) {
    // Has to be added after PAGE, because positionals are filled in the order they were added: the
    // first word goes to PAGE and the rest collect here.
    run.add_option("MORE", options.morePages,
                   "with --each: further pages, or folders of .html, .htm and .jsp "
                   "pages (searched recursively)")
        ->type_name("PAGE|DIR");
    run.add_flag("--diff", options.diff, "print the unified diff of what the run would change; save nothing");
    run.add_flag("--each", options.each,
                 "run the script once for every element --select matches, on every page given");
    // The range starts at 1, which leaves the field's initial 0 free to mean that the option was
    // not given.
    run.add_option("--jobs", options.jobs,
                   "with --each: pages processed at once (default: one per processor)")
        ->check(CLI::Range(1, 256))
        ->type_name("N");
}

// What the batch options need of the others; empty when they fit.
std::string CheckBatchOptions(const Options& options) {
    // The check runs after every command, but show and edit have no batch options, so each stays
    // false and morePages empty, and they pass. Just the first broken rule is reported: "run
    // a.html b.html --script s" stops here.
    if (!options.each && !options.morePages.empty())
        return "more than one page needs --each";
    // A position does not do instead: --at names a single element, while a batch looks for matches
    // on every page.
    if (options.each && !options.select)
        return "--each needs --select SELECTOR";
    if (options.each && options.out)
        return "--each writes its summary to standard output; --out is not taken with it";
    return {};
}

} // namespace

// The list must not contain the program's name, as its first entry is taken for the command word.
// Parse errors and requests for help are caught and come back in the result.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    CLI::App app("tagprops: the property sheet of one element of an HTML or JSP page.\n"
                 "Without --select or --at the sheet is for the BODY element (or the first element).",
                 "tagprops");
    // Exactly one subcommand must be given, which lets the code after the parse take "neither show
    // nor edit" to mean run.
    app.require_subcommand(1);
    app.footer(
        "Exit codes: 0 success; 1 the page could not be read or saved; 2 bad arguments, a selector that\n"
        "does not match one element, or a script error; 3 the sheet refused an OK or Apply and was\n"
        "cancelled. See app/README.md for the whole contract.");
    app.set_help_all_flag("--help-all", "print the help of every command");

    CLI::App* show = app.add_subcommand("show", "print the sheet: title, tabs, every control with its label, "
                                                "kind, value and state");
    AddPageOptions(*show, options);
    show->add_flag("--json", options.json, "print one JSON object");

    CLI::App* edit = app.add_subcommand("edit", "open the sheet in a window; OK or Apply save the page "
                                                "(without --select or --at: the page outline)");
    AddPageOptions(*edit, options);

    CLI::App* run = app.add_subcommand("run", "drive the sheet headlessly with a script");
    AddPageOptions(*run, options);
    run->add_option("--script", options.script, "the script: a file, or - for standard input")
        ->required()
        ->type_name("FILE|-");
    run->add_option("--out", options.out, "write the transcript to this file instead of standard output")
        ->type_name("FILE");
    run->add_flag("--json", options.json, "write the transcript as one JSON object");
    AddBatchOptions(*run, options);
    run->footer("Script: one action a line, # starts a comment. CONTROL is #N (dialog item N), \"LABEL\"\n"
                "(the control after that static text), OK, Cancel, Apply or Help.\n"
                "  tab CAPTION|N                     set CONTROL TEXT\n"
                "  choose CONTROL ITEM|@N            check CONTROL on|off|mixed\n"
                "  click CONTROL                     focus CONTROL\n"
                "  grid CONTROL edit ROW COL TEXT    grid CONTROL choose ROW COL ITEM\n"
                "  grid CONTROL browse ROW COL       grid CONTROL add|delete ROW|up ROW|down ROW|select ROW\n"
                "  answer yes|no|ok|cancel           pick TEXT|cancel\n"
                "  dump\n"
                "Output: message: TEXT, saved: PATH, result: OK|Cancel; a script error prints\n"
                "'error: line N: ...', saves nothing and exits with 2.");

    // The exit code starts at 0, so the help branches need to set just the output.
    CommandLineResult result;
    // A first word that is no option and no command: say so, rather than
    // that a command is missing.
    if (!arguments.empty() && !arguments.front().empty() && arguments.front()[0] != '-' &&
        arguments.front() != "show" && arguments.front() != "edit" && arguments.front() != "run") {
        // Reached by "tagprops page.html", for example. The condition repeats the names registered
        // with add_subcommand, so a new command has to be entered in both places or it is turned
        // away here.
        result.error = "tagprops: unknown command \"" + arguments.front() +
                       "\": the commands are show, edit and run\nRun 'tagprops --help' for usage.\n";
        result.exitCode = kExitUsageError;
        return result;
    }
    // CLI11's vector overload takes arguments from the back, so "show a.html --json" is passed as
    // --json, a.html, show.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        // Both help types derive from ParseError, so their handlers must stand before the general
        // one; otherwise a request for help would end as a usage error.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Help for the command that was named, or for the program.
        CLI::App* named = &app;
        // A subcommand counts as parsed once its name was read: "run --help" finds run here, while
        // a bare --help keeps the program's own help.
        for (CLI::App* command : {show, edit, run}) {
            if (command->parsed())
                named = command;
        }
        result.output = named->help();
        return result;
    } catch (const CLI::CallForAllHelp&) {
        result.output = app.help("", CLI::AppFormatMode::All);
        return result;
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        result.error =
            "tagprops: " + message + "\nRun 'tagprops --help' or 'tagprops COMMAND --help' for usage.\n";
        result.exitCode = kExitUsageError;
        return result;
    }

    if (show->parsed())
        options.command = Command::Show;
    else if (edit->parsed())
        options.command = Command::Edit;
    else
        options.command = Command::Run;
    if (std::string batchError = CheckBatchOptions(options); !batchError.empty()) {
        result.error = "tagprops: " + batchError + "\nRun 'tagprops run --help' for usage.\n";
        result.exitCode = kExitUsageError;
        return result;
    }
    // Done last, since the CLI11 objects still refer to the local options and must not parse again
    // after the move.
    result.options = std::move(options);
    return result;
}

} // namespace tagprops::app
