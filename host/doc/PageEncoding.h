#pragma once

// The character encoding of a page file. The page's tree always holds UTF-8;
// this turns the file's bytes into that text when a page is opened and the
// text back into the file's encoding when it is saved.
//
// The encoding is what the page says: a byte-order mark, else (in a JSP page)
// a page directive's pageEncoding or contentType charset, else an XML declaration,
// else a META charset or http-equiv Content-Type in the first 1024 bytes,
// else UTF-8. UTF-8 pages pass through untouched (bytes that are not UTF-8
// included). UTF-16 pages need their byte-order mark. Every other encoding is
// converted by the C library's iconv, and a page is only opened when its
// bytes come back unchanged from a round trip, so an unedited part of it
// saves byte for byte. A character the encoding cannot hold is saved as a
// numeric character reference (&#8364;).

#include "host/doc/PageFile.h"
#include "host/tree/Node.h"

#include <optional>
#include <string>
#include <string_view>

namespace tp::doc {

struct DecodedPage;
struct EncodedPage;

class PageEncoding {
public:
    enum class Kind { Utf8, Utf16LE, Utf16BE, Converted };

    // Finds the page's encoding and decodes its bytes. Only a JSP page reads
    // its page directive: in an HTML page "<%@" is text.
    [[nodiscard("a page in an encoding that cannot be handled has no text")]] static DecodedPage
    Decode(std::string bytes, tree::Markup markup = tree::Markup::Jsp);
    // The page's encoding when its text is its bytes unchanged (UTF-8, with
    // or without a byte-order mark, declared or not), so that they need no
    // decoding; nullopt for every other encoding.
    static std::optional<PageEncoding> Unchanged(std::string_view bytes,
                                                 tree::Markup markup = tree::Markup::Jsp);

    // The bytes to save for the page's text. The text's own declaration is
    // read again, so a page whose declared encoding was changed is saved in the
    // new one; a page with a UTF-16 byte-order mark stays UTF-16.
    [[nodiscard("an encoding that cannot be written must be reported")]] EncodedPage
    Encode(std::string text) const;

    Kind GetKind() const { return m_kind; }
    // The name as the page declares it ("UTF-8" when it declares none).
    const std::string& Name() const { return m_name; }

    // The encoding the page's bytes declare, as written there ("" for none).
    static std::string DeclaredName(std::string_view bytes, tree::Markup markup = tree::Markup::Jsp);

private:
    Kind m_kind = Kind::Utf8;
    tree::Markup m_markup = tree::Markup::Jsp;
    std::string m_name = "UTF-8";
};

struct [[nodiscard]] DecodedPage {
    FileResult result = FileResult::Success();
    PageEncoding encoding;
    std::string text;
};

struct [[nodiscard]] EncodedPage {
    FileResult result = FileResult::Success();
    std::string bytes;
};

} // namespace tp::doc
