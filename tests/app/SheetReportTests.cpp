/*
 * Checks how a sheet snapshot is written as indented text and as JSON, and how JSON with broken
 * UTF-8 is dumped. MakeSheet fills the state structures by hand, with no window behind them, and
 * both report tests read that same state. The text test compares the whole output, so spacing and
 * column widths count; the JSON test samples fields and also checks that keys are absent where
 * they do not apply.
 */
#include "app/SheetReport.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

// Sets only the common fields; MakeSheet adds the rest, such as items or check, for the kinds of
// control that need them.
ControlState Control(int id, std::string type, std::string label, std::string text) {
    ControlState control;
    control.id = id;
    control.type = std::move(type);
    control.label = std::move(label);
    control.text = std::move(text);
    return control;
}

SheetState MakeSheet() {
    SheetState sheet;
    sheet.title = "Table Properties";
    // The two flags are visible and enabled, in that order. The hidden Help button is left out of
    // the text report but still counts in the JSON, which has four buttons.
    sheet.buttons = {{1, "OK", true, true},
                     {2, "Cancel", true, true},
                     {0x3021, "&Apply", true, false},
                     {9, "Help", false, true}};
    TabState table;
    table.caption = "Table";
    table.active = true;
    table.created = true;
    // A single ampersand marks a mnemonic and is dropped, a doubled one stands for itself, so the
    // text report prints "Size & Place".
    ControlState group = Control(-1, "static", "", "&Size && Place");
    group.groupBox = true;
    ControlState label = Control(-1, "static", "", "&Width:");
    // Folds this static into the line of the edit after it in the text report; the JSON still
    // lists it as a control of its own.
    label.labelsNext = true;
    // The quotes and the line end in the text make the report escape them.
    ControlState width = Control(1001, "edit", "&Width:", "say \"80\"\n");
    width.mnemonic = "w";
    ControlState units = Control(1002, "combo", "Units:", "pixels");
    units.enabled = false;
    units.items = std::vector<std::string>{"pixels", "% of window"};
    units.selected = 0;
    ControlState nowrap = Control(1003, "check", "Nowrap", "Nowrap");
    nowrap.visible = false;
    // For a check box the text report shows this state in the column where other controls show
    // their text.
    nowrap.check = "mixed";
    // Without labelsNext a static keeps its own line, and its empty label is printed as a dash.
    ControlState note = Control(-1, "static", "", "All sizes in pixels");
    table.controls = {group, label, width, units, nowrap, note};
    TabState advanced;
    advanced.caption = "Advanced";
    advanced.enabled = false;
    advanced.created = true;
    ControlState grid = Control(1050, "grid", "", "");
    grid.columns = std::vector<std::string>{"Attribute", "Value"};
    // The second row is blank on purpose: empty cells must still be printed as a row.
    grid.rows = std::vector<std::vector<std::string>>{{"ALIGN", "left"}, {"", ""}};
    advanced.controls = {grid};
    // The created flag is not set, so the text report says "(not opened)" instead of listing
    // controls.
    TabState styles;
    styles.caption = "Inline Styles";
    sheet.tabs = {table, advanced, styles};
    return sheet;
}

TEST(SheetReportTest, TextReadsTabByTab) {
    EXPECT_EQ(SheetReportText(MakeSheet()),
              "sheet \"Table Properties\"\n"
              "  buttons: [OK] [Cancel] [Apply (disabled)]\n"
              "tab 0 \"Table\" (active)\n"
              "  -- Size & Place --\n"
              "  #1001  edit   \"Width:\"                 \"say \\\"80\\\"\\n\"\n"
              "  #1002  combo  \"Units:\"                 \"pixels\" (disabled)\n"
              "           items: \"pixels\", \"% of window\"; selected @0\n"
              "  #1003  check  \"Nowrap\"                 mixed (hidden)\n"
              "  #-1    static -                        \"All sizes in pixels\"\n"
              "tab 1 \"Advanced\" (disabled)\n"
              "  #1050  grid   -\n"
              "           columns: \"Attribute\", \"Value\"\n"
              "           row 0: \"ALIGN\", \"left\"\n"
              "           row 1: \"\", \"\"\n"
              "tab 2 \"Inline Styles\"\n"
              "  (not opened)\n");
}

TEST(SheetReportTest, JsonHasTheDocumentedFields) {
    nlohmann::ordered_json json = SheetReportJson(MakeSheet());
    EXPECT_EQ(json["title"], "Table Properties");
    ASSERT_EQ(json["buttons"].size(), 4u);
    // Compares the whole object, so an extra key would fail too. The mnemonic "a" comes from
    // "&Apply" in lower case, while "OK" has no mark and so no such key.
    EXPECT_EQ(
        json["buttons"][2],
        (nlohmann::ordered_json{
            {"id", 0x3021}, {"text", "&Apply"}, {"visible", true}, {"enabled", false}, {"mnemonic", "a"}}));
    EXPECT_FALSE(json["buttons"][0].contains("mnemonic"));
    ASSERT_EQ(json["tabs"].size(), 3u);
    EXPECT_EQ(json["tabs"][1]["caption"], "Advanced");
    EXPECT_EQ(json["tabs"][1]["enabled"], false);
    const nlohmann::ordered_json& controls = json["tabs"][0]["controls"];
    ASSERT_EQ(controls.size(), 6u); // label statics and group boxes are controls too
    EXPECT_EQ(controls[0]["type"], "static");
    for (const char* key : {"id", "type", "label", "text", "enabled", "visible"})
        EXPECT_TRUE(controls[2].contains(key)) << key;
    EXPECT_EQ(controls[3]["items"], (nlohmann::ordered_json{"pixels", "% of window"}));
    EXPECT_EQ(controls[4]["check"], "mixed");
    EXPECT_FALSE(controls[2].contains("check"));
    EXPECT_EQ(controls[2]["mnemonic"], "w");
    EXPECT_FALSE(controls[3].contains("mnemonic"));
    EXPECT_EQ(json["tabs"][1]["controls"][0]["rows"][0], (nlohmann::ordered_json{"ALIGN", "left"}));
}

TEST(SheetReportTest, InvalidUtf8StillDumps) {
    // The byte E9 opens a multi-byte sequence that never follows. The JSON library's default dump
    // throws on such text; DumpJson must put the replacement character U+FFFD, bytes EF BF BD, in
    // its place.
    nlohmann::ordered_json json = {{"text", std::string("caf\xE9")}};
    EXPECT_EQ(DumpJson(json), "{\n  \"text\": \"caf\xEF\xBF\xBD\"\n}");
}

} // namespace
} // namespace tagprops::app
