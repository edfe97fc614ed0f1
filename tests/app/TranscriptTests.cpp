/*
 * Checks that a transcript writes its messages and dumps as text in the order they were added,
 * followed by the saved path and the result, and as JSON grouped by kind.
 */
#include "app/Transcript.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

TEST(TranscriptTest, TextListsMessagesThenSavedThenResult) {
    Transcript transcript;
    transcript.AddMessage("Attribute X has no value.\nDo you want to give it one?");
    transcript.AddDump("sheet: A\n", {{"title", "A"}});
    transcript.AddMessage("two\r\nlines");
    transcript.SetSaved("page.html");
    transcript.SetResult(true);
    // Line breaks inside a message are written as a visible \n, CRLF as one, so each message keeps
    // to one line. The JSON keeps the original characters.
    EXPECT_EQ(transcript.ToText(), "message: Attribute X has no value.\\nDo you want to give it one?\n"
                                   "sheet: A\n"
                                   "message: two\\nlines\n"
                                   "saved: page.html\n"
                                   "result: OK\n");
    nlohmann::ordered_json json = transcript.ToJson();
    EXPECT_EQ(json["messages"].size(), 2u);
    EXPECT_EQ(json["messages"][1], "two\r\nlines");
    EXPECT_EQ(json["dumps"][0]["title"], "A");
    EXPECT_EQ(json["saved"], "page.html");
    EXPECT_EQ(json["result"], "OK");
}

TEST(TranscriptTest, AnErrorReplacesTheResult) {
    Transcript transcript;
    transcript.SetResult(false);
    // The error wins over the result set before it: the text is empty and the JSON has no result
    // key.
    transcript.SetError("line 3: no control \"Width\"");
    EXPECT_EQ(transcript.ToText(), "");
    nlohmann::ordered_json json = transcript.ToJson();
    EXPECT_TRUE(json["saved"].is_null());
    EXPECT_FALSE(json.contains("result"));
    EXPECT_EQ(json["error"], "line 3: no control \"Width\"");
}

} // namespace
} // namespace tagprops::app
