/*
 * Checks the program's built-in resources: the string table, the loading functions on top of it
 * and the property sheet's frame template. The table and template checks ask the module directly,
 * where a missing entry shows as a null pointer. The loading checks go through a current module,
 * which is shared state that a scope object sets and puts back, and there a missing entry raises
 * CResourceException.
 */
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/ResourceModule.h"
#include "res/resource.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const mfc::ResourceModule& Module() {
    return tagprops::ResourceModule();
}

struct Entry {
    unsigned id;
    const char* text;
};

// Texts the program shows or compares exactly; each must arrive byte for byte
// from the script, through the compiler's escapes and the generated source.
const Entry kQuoted[] = {
    {55, "%s Properties"},
    {220, "Attribute %s has no value. Do you want to give it one?"},
    {268, "The name you specified is not unique on this page.\nPlease enter a unique name."},
    {267,
     "Names can not be empty string, have leading numbers,\nor use non-alphanumeric characters except for "
     "underscore '_'"},
    {23, "Attribute %s cannot be set by the Advanced tab; it is used by another tab of this dialog"},
    {96, "You cannot set the STYLE attribute from the Advanced tab"},
    {97, "You cannot have a blank attribute name"},
    {16, "Please enter a numeric value"},
    {25, "The URL is not in valid format"},
    {271, "The 'name' attribute is required in the Server Side Scriptable mode."},
    {54, "No ActiveX control is installed on your system named %s"},
    {89, "%s Files (%s)|%s"},
    {118, "Coordinates must be digits separated by commas"},
    {119, "Rectangles must have exactly 4 coordinates separated by commas."},
    {120, "Circles must have exactly 3 coordinates separated by commas - CenterX, CenterY, and Radius"},
    {121, "Polygons must have an even number of coordinates"},
    {153, "Every option must have a value to send back to the server"},
    {154, "Every option must have text to display"},
    {333, "Invalid boolean value, must be true or false"},
    {337, "Invalid byte, it must be between -128 and 127"},
    {341, "Invalid, no data type given"},
    {1, " "},
    {15, "(default)"},
    {247, "Initial  Value"},
    {252, "   Bind Type   "},
    {254, "Component Name                  "},
    {260, "Read/ Write"},
    {12, "Advanced"},
    {13, "Attribute Name"},
    {14, "Value"},
    {62, "NAME"},
    {95, "HREF"},
    {178, "about:blank"},
    {242, "class"},
    {245, "QXSSEVTMODEL"},
    {246, "QXSERVERSCRIPTABLE"},
    {302, "QXPARAMS"},
    {342, "charset"},
    {354, "windows-1252 (Western European Windows)"},
    {IDS_OPTION_SELECTED_FORMAT, "<OPTION VALUE=\"%s\" SELECTED>%s</OPTION>"},
};

TEST(StringTable, QuotedTextsArriveByteForByte) {
    for (const Entry& e : kQuoted) {
        const std::string* text = Module().FindString(e.id);
        // Asserted rather than expected, because the next line dereferences the pointer.
        ASSERT_NE(text, nullptr) << "string " << e.id << " is missing";
        EXPECT_EQ(*text, e.text) << "string " << e.id;
    }
}

TEST(StringTable, NamesInTheIdHeaderDenoteTheirTexts) {
    // Looks texts up by their constants instead of by number, so a constant that drifts to another
    // id fails here even while the table itself is intact. Different ids may share a text, as the
    // two Hidden entries do.
    const Entry named[] = {
        {IDS_PROPERTIES_TITLE, "%s Properties"},
        {IDS_ATTRIBUTE_HAS_NO_VALUE, "Attribute %s has no value. Do you want to give it one?"},
        {IDS_ATTR_WIDTH, "WIDTH"},
        {IDS_ATTR_VALUE, "Value"},
        {IDS_ATTR_COLOR, "Color"},
        {IDS_ATTR_HIDDEN, "Hidden"},
        {IDS_ATTR_HTTP_EQUIV, "HTTP-EQUIV"},
        {IDS_VAL_HIDDEN, "Hidden"},
        {IDS_ATTR_TEXT, "TEXT"},
        {IDS_VAL_SELF, "_self"},
        {IDS_PERCENT_OF_WINDOW, "% of window"},
        {IDS_CAPTION_TABLE, "Table"},
        {IDS_VAL_PAGE, "page"},
        {IDS_VAL_SESSION, "session"},
    };
    for (const Entry& e : named) {
        const std::string* text = Module().FindString(e.id);
        ASSERT_NE(text, nullptr) << "string " << e.id << " is missing";
        EXPECT_EQ(*text, e.text) << "string " << e.id;
    }
}

// The component's messages are 1 to 355; page families add their own from 9000 on.
TEST(StringTable, HoldsEveryIdFromOneTo355AndFamilyIdsAbove) {
    for (unsigned id = 1; id <= 355; ++id)
        EXPECT_NE(Module().FindString(id), nullptr) << "string " << id << " is missing";
    ASSERT_FALSE(Module().Strings().empty());
    // The container is ordered by id, so its first entry has the lowest one; this rules out an id
    // of 0, which the range check below would let through.
    EXPECT_EQ(Module().Strings().begin()->first, 1u);
    // Nothing may lie between the two ranges: 355 and 9000 pass, 356 and 8999 do not.
    for (const auto& entry : Module().Strings())
        EXPECT_TRUE(entry.first <= 355u || entry.first >= 9000u) << "string " << entry.first;
}

TEST(StringTable, EveryTextIsNonEmpty) {
    for (const auto& [id, text] : Module().Strings())
        EXPECT_FALSE(text.empty()) << "string " << id;
}

TEST(ResourceLoading, MissingStringOrDialogRaisesResourceException) {
    // Makes the module current for the rest of the test; the loading functions take no module
    // argument and depend on it.
    mfc::ResourceModuleScope scope(Module());
    EXPECT_EQ(mfc::AfxLoadStringOrThrow(55), "%s Properties");
    EXPECT_THROW(mfc::AfxLoadStringOrThrow(60000), CResourceException);
    EXPECT_THROW(mfc::AfxLoadDialogOrThrow(60000), CResourceException);
}

TEST(ResourceLoading, WithoutCurrentModuleEveryLoadRaises) {
    // Clears the current module outright, so even string 55, which the program's module holds,
    // cannot be found.
    mfc::AfxSetResourceModule(nullptr);
    EXPECT_THROW(mfc::AfxLoadStringOrThrow(55), CResourceException);
    EXPECT_THROW(mfc::AfxLoadDialogOrThrow(IDD_PROPERTY_SHEET_FRAME), CResourceException);
}

TEST(ResourceLoading, ScopeRestoresThePreviousModuleWhenAnExceptionPasses) {
    // Gives id 55 a different text, so the result of a load shows which module is current.
    mfc::ResourceModule other("other", {{55, "other"}}, {});
    mfc::ResourceModuleScope outer(other);
    try {
        mfc::ResourceModuleScope inner(Module());
        EXPECT_EQ(mfc::AfxLoadStringOrThrow(55), "%s Properties");
        // Throws on purpose while the inner scope is alive, so that the scope is left by unwinding
        // and not by reaching the end of the block.
        mfc::AfxLoadStringOrThrow(60000);
    } catch (const CResourceException&) {
    }
    // The outer scope is still open here, so its module must be current again, not null and not
    // the inner one.
    EXPECT_EQ(mfc::AfxGetResourceModule(), &other);
}

TEST(SheetFrame, HasTheTabControlAndTheFourButtonsInOrder) {
    const mfc::DialogTemplate* frame = Module().FindDialog(IDD_PROPERTY_SHEET_FRAME);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->caption, "Temp Title - should not appear");
    ASSERT_EQ(frame->items.size(), 5u);
    EXPECT_EQ(frame->items[0].windowClass, "SysTabControl32");
    const int buttons[] = {1 /* IDOK */, 2 /* IDCANCEL */, 0x3021 /* ID_APPLY_NOW */, 9 /* IDHELP */};
    // Item 0 is the tab control, so button i sits at items[i + 1].
    for (int i = 0; i < 4; ++i) {
        const mfc::DialogItemTemplate& b = frame->items[i + 1];
        EXPECT_EQ(b.id, buttons[i]);
        EXPECT_EQ(b.windowClass, "BUTTON");
        // One row, left to right, so that hiding one button can shift the
        // others into its place.
        if (i > 0) {
            // items[i] is the button just before b, so each one is compared with its left
            // neighbour. The first is left out because its neighbour would be the tab control.
            EXPECT_GT(b.x, frame->items[i].x);
        }
        EXPECT_EQ(b.y, frame->items[1].y);
    }
    // The low four bits of a button's style hold its type, and 1 is BS_DEFPUSHBUTTON, the button
    // that Enter presses.
    EXPECT_EQ(frame->items[1].style & 0xF, 1u) << "OK is the default button";
}

} // namespace
