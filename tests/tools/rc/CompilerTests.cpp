/*
 * Feeds small resource scripts to the compiler and checks the dialogs, strings and C++ source that
 * come out, or the exact message of the error raised. A test puts its headers and extra scripts
 * into the fixture's file map first, then calls Compile or ErrorOf, which store the main script
 * and run a new compiler over it. Tests about several scripts drive AddFile themselves. Tables of
 * cases cover malformed scripts, string escapes and the default styles of control statements.
 */
#include "tools/rc/Compiler.h"
#include "tools/rc/CppEmitter.h"
#include "tools/rc/ScriptParser.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Scripts live in memory: the compiler reads them through its file reader.
class CompilerTest : public ::testing::Test {
protected:
    // The reader holds a pointer to the fixture and looks into its map at each read, so the
    // compiler must not outlive the test. With "inc" as the include directory, a header stored as
    // "inc/ids.h" is included as "ids.h".
    rc::Compiler MakeCompiler() {
        return rc::Compiler({"inc"}, [this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            // An empty result means that the file does not exist; for an include this ends as the
            // "cannot open include file" error.
            if (it == files.end())
                return std::nullopt;
            return it->second;
        });
    }
    // Each call replaces main.rc and starts a new compiler, so a test can compile many scripts in
    // a loop without their ids clashing. Headers already in the map stay there for the next call.
    rc::Script Compile(const std::string& text) {
        files["main.rc"] = text;
        rc::Compiler compiler = MakeCompiler();
        compiler.AddFile("main.rc");
        return compiler.Finish();
    }
    // The message of the CompileError that compiling raises, or "" when none.
    std::string ErrorOf(const std::string& text) {
        // Only CompileError becomes a result. Another exception type leaves the function and fails
        // the test.
        try {
            Compile(text);
        } catch (const rc::CompileError& error) {
            return error.what();
        }
        return "";
    }
    // Keyed by the path the compiler asks for, include directory and all. Entries must be in place
    // before the compile that reads them.
    std::map<std::string, std::string> files;
};

// WS_CHILD (0x40000000) and WS_VISIBLE (0x10000000), the part common to the expected control
// styles below.
constexpr std::uint32_t kChildVisible = 0x50000000u;
// WS_CAPTION contains the WS_BORDER bit: 0x00C00000 is 0x00800000 plus 0x00400000.
constexpr std::uint32_t WS_TABSTOP = 0x00010000u, WS_GROUP = 0x00020000u, WS_BORDER = 0x00800000u,
                        WS_VSCROLL = 0x00200000u, WS_POPUP = 0x80000000u, WS_CAPTION = 0x00C00000u,
                        WS_SYSMENU = 0x00080000u, DS_SETFONT = 0x40u;

// One malformed script and its message. The name becomes part of the gtest name, so it must be
// unique in the table and hold only letters, digits and underscores.
struct ErrorCase {
    const char* name;
    const char* script;
    const char* message; // the whole "file:line: reason"
};

const ErrorCase kErrorCases[] = {
    {"UnterminatedString", "STRINGTABLE\nBEGIN\n  1 \"abc\nEND\n", "main.rc:3: unterminated string"},
    {"UnknownEscape", "STRINGTABLE\nBEGIN\n  1 \"a\\qb\"\nEND\n",
     "main.rc:3: unknown escape '\\q' in string"},
    {"NulEscape", "STRINGTABLE\nBEGIN\n  1 \"a\\0b\"\nEND\n", "main.rc:3: NUL character in string"},
    {"MissingEnd", "STRINGTABLE\nBEGIN\n  1 \"a\"\n", "main.rc:3: missing END"},
    {"MissingText", "STRINGTABLE\nBEGIN\n  1 2\nEND\n",
     "main.rc:3: expected a quoted string after its id, found '2'"},
    {"DuplicateStringId", "STRINGTABLE\nBEGIN\n  7 \"a\"\n  7 \"b\"\nEND\n",
     "main.rc:4: string id 7 is already defined at main.rc:3"},
    {"StringIdOutOfRange", "STRINGTABLE\nBEGIN\n  70000 \"a\"\nEND\n",
     "main.rc:3: string id 70000 is out of range 0..65535"},
    {"UndefinedName", "STRINGTABLE\nBEGIN\n  IDS_NOWHERE \"a\"\nEND\n",
     "main.rc:3: undefined name 'IDS_NOWHERE'"},
    {"UnknownStatement", "100 DIALOGEX 0, 0, 10, 10\nBEGIN\n  SLIDER \"x\", 1, 0, 0, 1, 1\nEND\n",
     "main.rc:3: unknown control statement 'SLIDER'"},
    {"MissingComma", "100 DIALOGEX 0, 0, 10, 10\nBEGIN\n  EDITTEXT 1000 0, 0, 1, 1\nEND\n",
     "main.rc:3: expected ',' after the control's id, found '0'"},
    {"UnknownStyle", "100 DIALOGEX 0, 0, 10, 10\nSTYLE WS_CHILD | WS_SPARKLE\nBEGIN\nEND\n",
     "main.rc:2: undefined name 'WS_SPARKLE'"},
    {"DuplicateControlId",
     "100 DIALOGEX 0, 0, 10, 10\nBEGIN\n  EDITTEXT 5, 0, 0, 1, 1\n  EDITTEXT 5, 0, 9, 1, 1\nEND\n",
     "main.rc:4: control id 5 is used twice in dialog 100"},
    {"DuplicateDialog", "100 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n100 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n",
     "main.rc:4: dialog id 100 is already defined at main.rc:1"},
    {"UnsupportedResource", "5 BITMAP \"x.bmp\"\n", "main.rc:1: unsupported resource type 'BITMAP'"},
    {"MissingInclude", "#include \"missing.h\"\n", "main.rc:1: cannot open include file 'missing.h'"},
    {"RedefinedName", "#define A 1\n#define A 2\n",
     "main.rc:2: 'A' redefined with another value (first defined at main.rc:1)"},
    {"IfWithoutEndif", "#define A 1\n#ifdef A\nSTRINGTABLE\nBEGIN\nEND\n", "main.rc:2: #if without #endif"},
    {"UnclosedComment", "/* note\n\n", "main.rc:1: unterminated comment"},
    {"DlginitWithoutDialog", "9 DLGINIT\nBEGIN\n  5, \"a\"\nEND\n",
     "main.rc:3: DLGINIT for dialog 9, which is not defined"},
    {"DlginitOnEdit",
     "9 DIALOGEX 0, 0, 1, 1\nBEGIN\n  EDITTEXT 5, 0, 0, 1, 1\nEND\n9 DLGINIT\nBEGIN\n  5, \"a\"\nEND\n",
     "main.rc:7: DLGINIT names control 5, which is not a combo box"},
    {"DlginitUnknownControl", "9 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n9 DLGINIT\nBEGIN\n  6, \"a\"\nEND\n",
     "main.rc:6: DLGINIT names control 6, which dialog 9 does not have"},
    {"DlginitWithoutItems", "9 DLGINIT\nBEGIN\n  6\nEND\n",
     "main.rc:4: expected ',' and the items of control 6, found 'END'"},
};

// Joins the in-memory files with a table row as parameter, so each malformed script runs and fails
// as a test of its own.
class CompilerErrorTest : public CompilerTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(CompilerErrorTest, ReportsFileLineAndReason) {
    EXPECT_EQ(ErrorOf(GetParam().script), GetParam().message);
}

// The last argument names the instances by row instead of by index, as in
// Malformed/CompilerErrorTest.ReportsFileLineAndReason/MissingEnd.
INSTANTIATE_TEST_SUITE_P(Malformed, CompilerErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompilerTest, LongDefinitionsKeepTheirValue) {
    // Values longer than a short-string buffer once read freed memory.
    files["inc/ids.h"] = "#define IDS_SOME_RATHER_LONG_BASE_NAME      (0x100 + 0x20 + 0x3)\n"
                         "#define IDS_SOME_RATHER_LONG_DERIVED_NAME   (IDS_SOME_RATHER_LONG_BASE_NAME + 1)\n";
    rc::Script script = Compile("#include \"ids.h\"\nSTRINGTABLE\nBEGIN\n"
                                "  IDS_SOME_RATHER_LONG_DERIVED_NAME \"x\"\nEND\n");
    // The base name is 0x100 + 0x20 + 0x3 = 0x123, and the derived one adds 1. Getting 0x124 needs
    // both definitions intact, the second expanding the first.
    EXPECT_EQ(script.strings.count(0x124), 1u);
}

TEST_F(CompilerTest, ErrorInAnIncludedHeaderNamesTheHeader) {
    files["inc/ids.h"] = "#pragma once\n\n#define IDS_A 1 @\n";
    EXPECT_EQ(ErrorOf("\n#include \"ids.h\"\n"), "inc/ids.h:3: unexpected character '@'");
}

TEST_F(CompilerTest, BrokenValueIsReportedWhereItIsUsed) {
    files["inc/ids.h"] = "#define IDS_B (\n";
    EXPECT_EQ(ErrorOf("#include \"ids.h\"\nSTRINGTABLE\nBEGIN\n  IDS_B \"b\"\nEND\n"),
              "main.rc:4: expected a number, found string \"b\"");
}

TEST_F(CompilerTest, WindowsResourceHeadersNeedNoFile) {
    rc::Script script =
        Compile("#include <windows.h>\n#include \"afxres.h\"\n"
                "100 DIALOGEX 0, 0, 1, 1\nBEGIN\n  DEFPUSHBUTTON \"OK\", IDOK, 0, 0, 1, 1\nEND\n");
    // The file map holds neither header, so looking for them through the reader would fail. IDOK
    // must still be known, with its Windows value of 1.
    EXPECT_EQ(script.dialogs.at(100).items.at(0).id, 1);
}

TEST_F(CompilerTest, IncludedHeaderGivesNamesAndIsReadOnce) {
    files["inc/ids.h"] = "#pragma once\n#define IDS_A 10\n#define IDS_B (IDS_A + 1)\n";
    rc::Script script = Compile("#include \"ids.h\"\n#include \"ids.h\"\nSTRINGTABLE\nBEGIN\n"
                                "  IDS_A \"a\"\n  IDS_B, \"b\"\nEND\n");
    // IDS_B is IDS_A + 1 = 11. Its entry has a comma before the text and the other has none; both
    // forms are accepted.
    EXPECT_EQ(script.strings, (std::map<unsigned, std::string>{{10, "a"}, {11, "b"}}));
}

struct EscapeCase {
    const char* literal; // as written in the script, between the quotes
    const char* text;
};

// The literals are escaped once for C++ and once for the script: "\\n" here is a backslash and an
// n there. A doubled quote stands for one quote. Hexadecimal 41 and octal 101 are both 65, the
// letter A. The two UTF-8 bytes of the accented letter and the outer spaces must come through
// unchanged.
const EscapeCase kEscapes[] = {
    {"plain", "plain"},
    {"say \"\"hi\"\"", "say \"hi\""},
    {"line\\nbreak", "line\nbreak"},
    {"tab\\there", "tab\there"},
    {"back\\\\slash", "back\\slash"},
    {"\\x41\\101", "AA"},
    {"caf\xc3\xa9", "caf\xc3\xa9"},
    {"  padded  ", "  padded  "},
    {"", ""},
};

TEST_F(CompilerTest, DecodesStringEscapesAsRcDoes) {
    for (const EscapeCase& c : kEscapes) {
        // Each literal becomes string 1 of its own script; the literal is added to a failure, as
        // the line number would be the same for every row.
        rc::Script script = Compile(std::string("STRINGTABLE\nBEGIN\n  1 \"") + c.literal + "\"\nEND\n");
        EXPECT_EQ(script.strings.at(1), c.text) << c.literal;
    }
}

TEST(CppStringLiteral, EscapesWhatCppWouldReadDifferently) {
    EXPECT_EQ(rc::CppStringLiteral("a\"b\\c\nd\te"), "\"a\\\"b\\\\c\\nd\\te\"");
    // A byte escape is three octal digits, so a following digit cannot join it.
    EXPECT_EQ(rc::CppStringLiteral("\x01"
                                   "7"),
              "\"\\0017\"");
    // Two question marks and an equals sign form a trigraph, which older C++ standards replace
    // even inside a literal. So question marks are written in octal, 63 being 077, and the
    // argument here is split in two to keep the trigraph out of the test's own source.
    EXPECT_EQ(rc::CppStringLiteral("?"
                                   "?="),
              "\"\\077\\077=\"");
}

// The expected style is the complete value, implied bits included, so a bit too many fails as
// surely as one missing.
struct StyleCase {
    const char* statement; // one control statement
    const char* windowClass;
    std::uint32_t style;
};

// A plain EDITTEXT gives 0x50000000 + 0x00800000 + 0x00010000 = 0x50810000; ES_AUTOHSCROLL and
// ES_READONLY add 0x80 and 0x800. NOT takes away an implied bit. A combo type replaces the default
// type: CBS_DROPDOWN yields 0x2, not 0x1 | 0x2 = 0x3, which would be a drop-down list. CONTROL
// implies only child and visible, so its tab stop must be written out, and its class "Button"
// comes out as "BUTTON".
const StyleCase kStyles[] = {
    {"LTEXT \"x\", -1, 0, 0, 1, 1", "STATIC", kChildVisible | WS_GROUP},
    {"RTEXT \"x\", -1, 0, 0, 1, 1", "STATIC", kChildVisible | WS_GROUP | 0x2},
    {"CTEXT \"x\", -1, 0, 0, 1, 1", "STATIC", kChildVisible | WS_GROUP | 0x1},
    {"LTEXT \"x\", -1, 0, 0, 1, 1, NOT WS_GROUP", "STATIC", kChildVisible},
    {"EDITTEXT 7, 0, 0, 1, 1", "EDIT", kChildVisible | WS_BORDER | WS_TABSTOP},
    {"EDITTEXT 7, 0, 0, 1, 1, ES_AUTOHSCROLL | ES_READONLY", "EDIT",
     kChildVisible | WS_BORDER | WS_TABSTOP | 0x880},
    {"EDITTEXT 7, 0, 0, 1, 1, NOT WS_BORDER | NOT WS_TABSTOP", "EDIT", kChildVisible},
    {"COMBOBOX 7, 0, 0, 1, 1", "COMBOBOX", kChildVisible | WS_TABSTOP | 0x1},
    {"COMBOBOX 7, 0, 0, 1, 1, CBS_DROPDOWN | WS_VSCROLL", "COMBOBOX",
     kChildVisible | WS_TABSTOP | WS_VSCROLL | 0x2},
    {"COMBOBOX 7, 0, 0, 1, 1, CBS_DROPDOWNLIST | CBS_SORT", "COMBOBOX", kChildVisible | WS_TABSTOP | 0x103},
    {"LISTBOX 7, 0, 0, 1, 1", "LISTBOX", kChildVisible | WS_BORDER | 0x1},
    {"GROUPBOX \"g\", -1, 0, 0, 1, 1", "BUTTON", kChildVisible | 0x7},
    {"PUSHBUTTON \"p\", 7, 0, 0, 1, 1", "BUTTON", kChildVisible | WS_TABSTOP},
    {"DEFPUSHBUTTON \"p\", 7, 0, 0, 1, 1", "BUTTON", kChildVisible | WS_TABSTOP | 0x1},
    {"AUTOCHECKBOX \"c\", 7, 0, 0, 1, 1", "BUTTON", kChildVisible | WS_TABSTOP | 0x3},
    {"AUTORADIOBUTTON \"r\", 7, 0, 0, 1, 1", "BUTTON", kChildVisible | WS_TABSTOP | 0x9},
    {"AUTORADIOBUTTON \"r\", 7, 0, 0, 1, 1, WS_GROUP", "BUTTON", kChildVisible | WS_TABSTOP | WS_GROUP | 0x9},
    {"AUTO3STATE \"t\", 7, 0, 0, 1, 1", "BUTTON", kChildVisible | WS_TABSTOP | 0x6},
    {"CONTROL \"\", 7, \"SysListView32\", LVS_REPORT | WS_BORDER, 0, 0, 1, 1", "SysListView32",
     kChildVisible | WS_BORDER | 0x1},
    {"CONTROL \"b\", 7, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 1, 1", "BUTTON",
     kChildVisible | WS_TABSTOP | 0x3},
    {"CONTROL \"\", 7, \"msctls_updown32\", UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0, 0, 1, 1", "msctls_updown32",
     kChildVisible | 0x6},
};

TEST_F(CompilerTest, EachStatementImpliesTheStylesRcGivesIt) {
    for (const StyleCase& c : kStyles) {
        rc::Script script =
            Compile(std::string("100 DIALOGEX 0, 0, 10, 10\nBEGIN\n  ") + c.statement + "\nEND\n");
        // Each script has a single control, so it is item 0; at() throws if the dialog or the item
        // is absent.
        const mfc::DialogItemTemplate& item = script.dialogs.at(100).items.at(0);
        EXPECT_EQ(item.windowClass, c.windowClass) << c.statement;
        // gtest prints the two numbers in decimal; the hexadecimal value makes the differing flag
        // easier to spot.
        EXPECT_EQ(item.style, c.style) << c.statement << std::hex << " got 0x" << item.style;
    }
}

TEST_F(CompilerTest, DialogKeepsItsHeaderAndControlsInOrder) {
    rc::Script script = Compile("#define IDC_NAME 1031\n"
                                "100 DIALOGEX 0, 0, 250, 120\n"
                                "STYLE WS_CHILD | WS_DISABLED\n"
                                "EXSTYLE WS_EX_CONTROLPARENT\n"
                                "CAPTION \"Meta\"\n"
                                "FONT 8, \"MS Sans Serif\", 0, 0, 0x1\n"
                                "BEGIN\n"
                                "  LTEXT \"&Name:\", IDC_STATIC, 7, 9, 40, 8\n"
                                "  EDITTEXT IDC_NAME, 50, 7, 120, 14, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE\n"
                                "END\n");
    const mfc::DialogTemplate& d = script.dialogs.at(100);
    EXPECT_EQ(d.caption, "Meta");
    EXPECT_EQ(d.fontFace, "MS Sans Serif");
    EXPECT_EQ(d.fontPointSize, 8);
    // 0x40000000 and 0x08000000 are WS_CHILD and WS_DISABLED from the STYLE line. WS_CAPTION and
    // DS_SETFONT are not written there: the CAPTION and FONT statements bring them in. The popup
    // and system menu bits of a dialog without STYLE must be absent.
    EXPECT_EQ(d.style, 0x40000000u | 0x08000000u | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(d.exStyle, 0x00010000u);
    EXPECT_EQ((std::vector<int>{d.x, d.y, d.cx, d.cy}), (std::vector<int>{0, 0, 250, 120}));
    // Stops the test here on a wrong count, because the indexing below is undefined beyond the end
    // of the vector.
    ASSERT_EQ(d.items.size(), 2u);
    // IDC_STATIC is -1 and must stay negative rather than turn into 65535.
    EXPECT_EQ(d.items[0].id, -1);
    EXPECT_EQ(d.items[0].text, "&Name:");
    EXPECT_EQ(d.items[1].id, 1031);
    EXPECT_EQ(d.items[1].exStyle, 0x200u);
    EXPECT_EQ((std::vector<int>{d.items[1].x, d.items[1].y, d.items[1].cx, d.items[1].cy}),
              (std::vector<int>{50, 7, 120, 14}));
}

TEST_F(CompilerTest, DialogWithoutStyleIsAPopupWithBorderAndSystemMenu) {
    rc::Script script = Compile("100 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n");
    // The default applies only when there is no STYLE line: 0x80000000 + 0x00800000 + 0x00080000 =
    // 0x80880000. With no CAPTION or FONT either, nothing else is added.
    EXPECT_EQ(script.dialogs.at(100).style, WS_POPUP | WS_BORDER | WS_SYSMENU);
}

TEST_F(CompilerTest, DlginitGivesEachComboItsItemsInOrder) {
    // The DLGINIT block comes before its dialog, so its controls can be checked only after the
    // dialog has been read. Control 1002 is a combo box by its class name in a CONTROL statement
    // and takes items just like a COMBOBOX.
    rc::Script script = Compile("100 DLGINIT\nBEGIN\n  1001, \"REFRESH\", \"Content-Type\", \"\"\"q\"\"\"\n"
                                "  1002, \"FILEOPEN\"\nEND\n"
                                "100 DIALOGEX 0, 0, 10, 10\nBEGIN\n"
                                "  COMBOBOX 1001, 0, 0, 1, 1, CBS_DROPDOWN\n"
                                "  CONTROL \"\", 1002, \"ComboBox\", CBS_DROPDOWNLIST, 0, 0, 1, 1\n"
                                "  COMBOBOX 1003, 0, 0, 1, 1\nEND\n");
    const auto& combos = script.dialogs.at(100).initialComboItems;
    EXPECT_EQ(combos.at(1001), (std::vector<std::string>{"REFRESH", "Content-Type", "\"q\""}));
    EXPECT_EQ(combos.at(1002), (std::vector<std::string>{"FILEOPEN"}));
    // A combo box without DLGINIT items has no entry at all, rather than an empty list.
    EXPECT_EQ(combos.count(1003), 0u);
}

// Ids are compared across all the scripts added to one compiler. The strings of a.rc and b.rc have
// ids 5 and 6, so dialog 200 is their only clash, found during the second AddFile and not put off
// until Finish.
TEST_F(CompilerTest, AnIdDefinedByTwoScriptsFailsWithBothPlaces) {
    files["a.rc"] = "STRINGTABLE\nBEGIN\n  5 \"a\"\nEND\n200 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n";
    files["b.rc"] = "STRINGTABLE\nBEGIN\n  6 \"b\"\nEND\n\n200 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n";
    files["c.rc"] = "STRINGTABLE\nBEGIN\n  6 \"b\"\nEND\n";
    {
        rc::Compiler compiler = MakeCompiler();
        compiler.AddFile("a.rc");
        try {
            compiler.AddFile("b.rc");
            // FAIL returns from the test instead of throwing, so the catch below does not swallow
            // it.
            FAIL() << "duplicate dialog accepted";
        } catch (const rc::CompileError& e) {
            EXPECT_STREQ(e.what(), "b.rc:6: dialog id 200 is already defined at a.rc:5");
        }
    }
    // A new compiler, since the first one stopped partway through b.rc, which defines string 6 as
    // well. Adding c.rc twice makes the file clash with itself, so both places in the message are
    // the same.
    rc::Compiler compiler = MakeCompiler();
    compiler.AddFile("c.rc");
    try {
        compiler.AddFile("c.rc");
        FAIL() << "duplicate string accepted";
    } catch (const rc::CompileError& e) {
        EXPECT_STREQ(e.what(), "c.rc:3: string id 6 is already defined at c.rc:3");
    }
}

TEST_F(CompilerTest, NamesOfOneScriptDoNotLeakIntoTheNext) {
    files["a.rc"] = "#define IDS_X 5\nSTRINGTABLE\nBEGIN\n  IDS_X \"a\"\nEND\n";
    files["b.rc"] = "STRINGTABLE\nBEGIN\n  IDS_X \"b\"\nEND\n";
    rc::Compiler compiler = MakeCompiler();
    compiler.AddFile("a.rc");
    // The resources of a.rc stay in the compiler but its #define does not. b.rc is well formed
    // apart from IDS_X, so the exception can only come from that name being undefined.
    EXPECT_THROW(compiler.AddFile("b.rc"), rc::CompileError);
}

TEST_F(CompilerTest, ConditionalsKeepOnlyTheTakenBranch) {
    // The outer #ifdef is taken, the inner #if 0 is skipped and its #else kept, and the outer
    // #else is dropped. The line "broken here" would not parse, which shows that skipped text is
    // passed over unread, and each #else and #endif must pair with the nearest open condition.
    rc::Script script =
        Compile("#define ON 1\n#ifdef ON\n#if 0\nbroken here\n#else\n"
                "STRINGTABLE\nBEGIN\n 1 \"kept\"\nEND\n#endif\n#else\n 2 \"dropped\"\n#endif\n");
    EXPECT_EQ(script.strings, (std::map<unsigned, std::string>{{1, "kept"}}));
}

TEST_F(CompilerTest, EmittedSourceDefinesTheAccessorWithEveryResource) {
    rc::Script script = Compile("STRINGTABLE\nBEGIN\n  55 \"%s Properties\"\nEND\n"
                                "9 DIALOGEX 0, 0, 1, 1\nBEGIN\n  COMBOBOX 3, 0, 0, 1, 1\nEND\n"
                                "9 DLGINIT\nBEGIN\n  3, \"x\"\nEND\n");
    // Only fragments of the output are searched for, so its layout and the order of its parts may
    // change. The fragments themselves must match to the character, spaces included.
    std::string cpp = rc::EmitCpp(script, "tagprops", "tagprops::ResourceModule", {"main.rc"});
    EXPECT_NE(cpp.find("const mfc::ResourceModule& tagprops::ResourceModule()"), std::string::npos);
    EXPECT_NE(cpp.find("{55u, \"%s Properties\"}"), std::string::npos);
    // Shows that DLGINIT items reach the emitted source, keyed by control id 3, and not only the
    // script in memory.
    EXPECT_NE(cpp.find("d.initialComboItems[3] = {\"x\"};"), std::string::npos);
}

} // namespace
