/*
 * Checks how tag library descriptors and tag files become tag definitions, and how the taglib
 * directives of a page find them. The descriptor tests pass text straight to the readers, while
 * the WebApp tests first build an application folder on disk and then load a page against it.
 * Loading returns notes about what could not be read and makes the definitions available through
 * the static PageTagDefinitions::Find. The files therefore have to be written before Load, and
 * Find is asked after it.
 */
#include "host/taglib/TagLibrary.h"
#include "host/taglib/TagLibraryResolver.h"
#include "host/tags/PageTagDefinitions.h"
#include "host/tree/PageTree.h"
#include "host/zip/JarFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

namespace fs = std::filesystem;
using tp::taglib::TagLibrary;

// Used both as plain text and as a jar entry. The second attribute of out leaves out the required
// element and the two tags have different body contents, so defaults and body rules can be
// checked.
constexpr const char* kCoreTld = R"(<?xml version="1.0"?>
<taglib xmlns="http://java.sun.com/xml/ns/j2ee" version="2.0">
  <uri>http://java.sun.com/jsp/jstl/core</uri>
  <tag><name>out</name><body-content>JSP</body-content>
    <attribute><name>value</name><required>true</required><rtexprvalue>true</rtexprvalue></attribute>
    <attribute><name>escapeXml</name></attribute>
  </tag>
  <tag><name>remove</name><body-content>empty</body-content><attribute><name>var</name></attribute></tag>
</taglib>)";

// A web application in a fresh folder.
class WebApp : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders. A folder left over under the same name is removed first.
        root = fs::temp_directory_path() / ("taglib-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // WriteJar does not create parent folders as Write does, so the lib folder has to exist
        // beforehand.
        fs::create_directories(root / "WEB-INF" / "lib");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const fs::path& relative, std::string_view text) {
        fs::create_directories((root / relative).parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // the next line runs. Binary mode keeps the bytes as given.
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    // A jar written with libzip holding one entry.
    void WriteJar(const fs::path& relative, const char* entry, std::string_view text) {
        int error = 0;
        zip_t* archive = zip_open((root / relative).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        // The last argument 0 leaves the buffer with the caller, and libzip does not copy it: the
        // text must stay alive until zip_close, which reads it and writes the archive.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(archive, entry, source, ZIP_FL_OVERWRITE), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    std::vector<std::string> Load(const std::string& page) {
        tp::tree::PageTree tree{std::string(page)};
        std::vector<std::string> notes;
        // The tests never write page.jsp. The page text comes from the tree, and the path gives
        // the place from which a relative uri such as direct.tld is looked up.
        for (auto& note : tp::taglib::LoadPageTagLibraries(tree, root / "page.jsp", fs::path()))
            notes.push_back(note.text);
        return notes;
    }

    fs::path root;
};

TEST(TagLibraryDescriptor, ReadsTagsAttributesAndBodies) {
    TagLibrary library;
    std::string reason;
    ASSERT_TRUE(tp::taglib::ReadDescriptor(kCoreTld, library, reason)) << reason;
    EXPECT_EQ(library.uri, "http://java.sun.com/jsp/jstl/core");
    // An ASSERT, because the lines below index into the vector and must not run if it is shorter.
    ASSERT_EQ(library.tags.size(), 2u);
    EXPECT_EQ(library.tags[0].name, "out");
    ASSERT_EQ(library.tags[0].attributes.size(), 2u);
    EXPECT_TRUE(library.tags[0].attributes[0].required);
    EXPECT_EQ(library.tags[0].attributes[1].name, "escapeXml");
    // An attribute without a required element counts as optional.
    EXPECT_FALSE(library.tags[0].attributes[1].required);
    // Body content JSP allows a body without demanding one, while empty forbids it.
    EXPECT_EQ(library.tags[0].body, tp::tags::BodyRule::Optional);
    EXPECT_EQ(library.tags[1].body, tp::tags::BodyRule::Never);
}

TEST(TagLibraryDescriptor, RefusesWhatIsNoDescriptorAndFetchesNothing) {
    const char* bad[] = {
        "",
        "<taglib><tag>",
        "<web-app/>",
        R"(<?xml version="1.0"?><!DOCTYPE taglib SYSTEM "http://example.invalid/x.dtd"><taglib><uri>&ext;</uri></taglib>)",
    };
    for (const char* text : bad) {
        TagLibrary library;
        std::string reason;
        bool read = tp::taglib::ReadDescriptor(text, library, reason);
        // Either outcome will do: the reader may refuse the text or accept it with no tags. A
        // refusal must come with a reason.
        EXPECT_TRUE(!read || library.tags.empty()) << text;
        if (!read)
            EXPECT_FALSE(reason.empty()) << text;
    }
    // An external entity is never expanded.
    TagLibrary library;
    std::string reason;
    (void)tp::taglib::ReadDescriptor(
        R"(<?xml version="1.0"?><!DOCTYPE t [<!ENTITY e SYSTEM "file:///etc/passwd">]><taglib><uri>&e;</uri></taglib>)",
        library, reason);
    // The usual passwd file has an entry for root, so that word in the uri would show that the
    // file had been read. The return value is ignored because refusing the text is just as good.
    EXPECT_EQ(library.uri.find("root"), std::string::npos);
}

TEST(TagLibraryDescriptor, TagFilesDeclareTheirAttributes) {
    // The tag's name comes from the first argument, since a tag file does not name itself. The
    // ${amount} in its body must not be counted as a third attribute.
    tp::tags::TagDef def = tp::taglib::ReadTagFile(
        "price", "<%@ tag body-content=\"empty\" %>\n<%@ attribute name=\"amount\" required=\"true\" %>\n"
                 "<%@ attribute name=\"currency\" %>${amount}");
    EXPECT_EQ(def.name, "price");
    EXPECT_EQ(def.body, tp::tags::BodyRule::Never);
    ASSERT_EQ(def.attributes.size(), 2u);
    EXPECT_TRUE(def.attributes[0].required);
    EXPECT_EQ(def.attributes[1].name, "currency");
}

// Covers six ways to reach a library, with one prefix for each: a uri found in a jar, a uri found
// in a descriptor under WEB-INF, a mapping in web.xml, a relative path, a path to a jar, and a
// folder of tag files.
TEST_F(WebApp, ResolvesAsAContainerDoes) {
    WriteJar("WEB-INF/lib/core.jar", "META-INF/c.tld", kCoreTld);
    Write("WEB-INF/tlds/shop.tld", "<taglib><uri>urn:shop</uri><tag><name>cart</name></tag></taglib>");
    // This descriptor has no uri of its own, so urn:mapped can lead to it only through the entry
    // in web.xml.
    Write("WEB-INF/mapped.tld", "<taglib><tag><name>m</name></tag></taglib>");
    Write("WEB-INF/web.xml",
          "<web-app><jsp-config><taglib><taglib-uri>urn:mapped</taglib-uri>"
          "<taglib-location>/WEB-INF/mapped.tld</taglib-location></taglib></jsp-config></web-app>");
    Write("direct.tld", "<taglib><tag><name>d</name></tag></taglib>");
    // A jar named by its path is searched for META-INF/taglib.tld, whereas the descriptor in
    // core.jar has another name and is found by its uri.
    WriteJar("WEB-INF/lib/direct.jar", "META-INF/taglib.tld", "<taglib><tag><name>j</name></tag></taglib>");
    Write("WEB-INF/tags/price.tag", "<%@ attribute name=\"amount\" %>");
    std::vector<std::string> notes =
        Load("<%@ taglib uri=\"http://java.sun.com/jsp/jstl/core\" prefix=\"c\" %>"
             "<%@ taglib uri=\"urn:shop\" prefix=\"s\" %><%@ taglib uri=\"urn:mapped\" prefix=\"m\" %>"
             "<%@ taglib uri=\"direct.tld\" prefix=\"d\" %><%@ taglib uri=\"/WEB-INF/lib/direct.jar\" "
             "prefix=\"j\" %>"
             "<%@ taglib tagdir=\"/WEB-INF/tags\" prefix=\"t\" %>");
    // GoogleTest evaluates the streamed part only on failure, so front is not called on an empty
    // vector.
    EXPECT_TRUE(notes.empty()) << notes.front();
    for (const char* name : {"c:out", "c:remove", "s:cart", "m:m", "d:d", "j:j", "t:price"})
        EXPECT_NE(tp::tags::PageTagDefinitions::Find(name), nullptr) << name;
    // The descriptor lists just out and remove; a known prefix does not make other names known.
    EXPECT_EQ(tp::tags::PageTagDefinitions::Find("c:forEach"), nullptr);
    EXPECT_EQ(tp::tags::PageTagDefinitions::Find("C:out"), nullptr) << "prefixed names compare exactly";
}

TEST_F(WebApp, UnreadableLibrariesGiveNotesNotFailures) {
    // Starts with the signature of a zip entry but has no archive behind it, so a check of the
    // first bytes alone would accept it.
    Write("WEB-INF/lib/broken.jar", "PK\x03\x04 not a zip");
    Write("WEB-INF/bad.tld", "<taglib><tag>");
    WriteJar("WEB-INF/lib/empty.jar", "META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n");
    std::vector<std::string> notes = Load(
        "<%@ taglib uri=\"/WEB-INF/bad.tld\" prefix=\"b\" %><%@ taglib uri=\"/WEB-INF/lib/missing.jar\" "
        "prefix=\"m\" %>"
        "<%@ taglib uri=\"/WEB-INF/lib/empty.jar\" prefix=\"e\" %><%@ taglib uri=\"urn:none\" prefix=\"n\" %>"
        "<%@ taglib uri=\"/../../etc/passwd\" prefix=\"x\" %><%@ taglib tagdir=\"/elsewhere\" prefix=\"t\" "
        "%>");
    // Six directives give six notes in page order, so the indexes below follow the directives. The
    // count must hold before they are used.
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_NE(notes[0].find("WEB-INF/bad.tld: not well-formed XML"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("missing.jar"), std::string::npos) << notes[1];
    EXPECT_NE(notes[2].find("META-INF/taglib.tld"), std::string::npos) << notes[2];
    // urn:none is no path, so the libraries are searched for it, and the broken jar met on the way
    // is named in the note.
    EXPECT_NE(notes[3].find("broken.jar"), std::string::npos) << "the scan's trouble is told: " << notes[3];
    EXPECT_NE(notes[4].find("outside the web application"), std::string::npos) << notes[4];
    EXPECT_EQ(notes[0].find(root.string()), std::string::npos) << "files are named within the application";
    EXPECT_EQ(tp::tags::PageTagDefinitions::Find("b:x"), nullptr);
}

TEST_F(WebApp, JarEntriesAreReadWholeOrRefusedWithAReason) {
    WriteJar("WEB-INF/lib/core.jar", "META-INF/c.tld", kCoreTld);
    std::string reason;
    auto jar = tp::zip::JarFile::Open(root / "WEB-INF/lib/core.jar", reason);
    ASSERT_TRUE(jar) << reason;
    EXPECT_EQ(jar->EntryNames(), std::vector<std::string>{"META-INF/c.tld"});
    EXPECT_EQ(jar->Read("META-INF/c.tld", reason), std::string(kCoreTld));
    // A missing entry gives no value and fills in the reason, so a caller can tell it from an
    // entry that is empty.
    EXPECT_FALSE(jar->Read("META-INF/none.tld", reason));
    EXPECT_NE(reason.find("no entry"), std::string::npos);
    EXPECT_FALSE(tp::zip::JarFile::Open(root / "nothing.jar", reason));
    EXPECT_FALSE(reason.empty());
}

} // namespace
