#pragma once
// Prints a sheet snapshot: as text a person reads at a glance, or as the JSON
// object of `tagprops show --json`.

#include "app/SheetState.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tagprops::app {

std::string SheetReportText(const SheetState& sheet);
nlohmann::ordered_json SheetReportJson(const SheetState& sheet);

// A text in double quotes, written as the script language reads it back:
// \" \\ and \n for a quote, a backslash and a line break.
std::string QuoteForScript(const std::string& text);
// A control text as a user reads it: "&&" is "&", any other "&" marks the
// mnemonic and is not shown.
std::string WithoutMnemonicMarks(const std::string& text);
// The letter a single "&" marks, lower-cased; empty when there is none.
std::string MnemonicOf(const std::string& text);

// JSON text that never fails on invalid UTF-8 in page values (replaced by U+FFFD).
std::string DumpJson(const nlohmann::ordered_json& json);

} // namespace tagprops::app
