/*
 * Turns the bytes of a page file into UTF-8 text and that text back into bytes. Decode first asks
 * Unchanged whether the bytes can serve as the text; otherwise a byte-order mark or the declared
 * name picks the conversion, and the result is encoded again and compared with the input. Encode
 * reads the declaration afresh from the text, so both directions depend on the same DeclaredName
 * and Resolve. Conversions other than UTF-16 run through Converter, whose callback decides what
 * replaces input that iconv rejects. Encodings that cannot be handled are reported in the result
 * member.
 */
#include "host/doc/PageEncoding.h"

#include "platform/com/Utf.h"
#include "platform/text/Ascii.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <iconv.h>
#include <optional>
#include <vector>

namespace tp::doc {
namespace {

using Kind = PageEncoding::Kind;

// How far into a page a META declaration is looked for, as browsers do.
constexpr std::size_t kMetaScanBytes = 1024;

using tp::ascii::IsHtmlSpace;
using tp::ascii::TrimHtmlSpace;

// Whether text holds prefix at `at`, ignoring case.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
    // substr throws when the start lies past the end; the clamp turns that case into an empty
    // text.
    return tp::ascii::StartsWithNoCase(text.substr(std::min(at, text.size())), prefix);
}

// The name keeps its case because the callers differ: JSP and XML names are compared exactly, META
// names in lower case.
struct Attribute {
    std::string name; // as written
    std::string value;
};

// The attributes of a tag from just after its name to the end mark (">" for a
// tag, "?>" for an XML declaration, "%>" for a JSP directive); at is left past
// the end mark.
std::vector<Attribute> ReadAttributes(std::string_view text, std::size_t& at) {
    std::vector<Attribute> attributes;
    while (at < text.size()) {
        // A slash counts as a blank here, so the end of "<meta charset=x />" adds no attribute.
        while (at < text.size() && (IsHtmlSpace(text[at]) || text[at] == '/'))
            ++at;
        if (at >= text.size())
            break;
        if (text[at] == '>' || ((text[at] == '?' || text[at] == '%') && text.substr(at + 1, 1) == ">")) {
            at += text[at] == '>' ? 1 : 2;
            break;
        }
        Attribute attribute;
        while (at < text.size() && !IsHtmlSpace(text[at]) && text[at] != '=' && text[at] != '>' &&
               text[at] != '/')
            attribute.name += text[at++];
        while (at < text.size() && IsHtmlSpace(text[at]))
            ++at;
        // An attribute without "=" is kept with an empty value.
        if (at < text.size() && text[at] == '=') {
            ++at;
            while (at < text.size() && IsHtmlSpace(text[at]))
                ++at;
            if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
                // A value whose closing quote is missing runs to the end of the text, and the
                // clamp below keeps at within it.
                std::size_t end = text.find(text[at], at + 1);
                if (end == std::string_view::npos)
                    end = text.size();
                attribute.value = std::string(text.substr(at + 1, end - at - 1));
                at = std::min(end + 1, text.size());
            } else {
                // A slash does not end an unquoted value, since content types such as text/html
                // contain one.
                while (at < text.size() && !IsHtmlSpace(text[at]) && text[at] != '>')
                    attribute.value += text[at++];
            }
        }
        if (attribute.name.empty())
            ++at;
        else
            attributes.push_back(std::move(attribute));
    }
    return attributes;
}

// The charset of a content type ("text/html; charset=ISO-8859-1").
std::string CharsetOfContentType(std::string_view type) {
    // Offsets found in the lower-case copy are used on the original, so the name comes back as
    // written. In "text/html; charset=ISO-8859-1" the word is at 11, "=" at 18, and the name runs
    // from 19 to 29.
    std::string lower = tp::ascii::Lower(type);
    for (std::size_t at = lower.find("charset"); at != std::string::npos;
         at = lower.find("charset", at + 1)) {
        std::size_t i = at + 7;
        while (i < type.size() && IsHtmlSpace(type[i]))
            ++i;
        // The word without "=" after it is no declaration; the search goes on behind it.
        if (i >= type.size() || type[i] != '=')
            continue;
        ++i;
        while (i < type.size() && IsHtmlSpace(type[i]))
            ++i;
        if (i < type.size() && (type[i] == '"' || type[i] == '\''))
            ++i;
        std::size_t end = i;
        while (end < type.size() && !IsHtmlSpace(type[end]) && type[end] != ';' && type[end] != '"' &&
               type[end] != '\'')
            ++end;
        return std::string(type.substr(i, end - i));
    }
    return {};
}

// A JSP page directive's pageEncoding, else its contentType's charset; the
// directive may stand anywhere in the page.
std::string JspDeclaration(std::string_view bytes) {
    // A fallback only: a pageEncoding in a later directive still wins over a contentType found
    // earlier. Of several contentType charsets the first non-empty one is kept.
    std::string fromContentType;
    for (std::size_t at = bytes.find("<%@"); at != std::string_view::npos; at = bytes.find("<%@", at)) {
        at += 3;
        while (at < bytes.size() && IsHtmlSpace(bytes[at]))
            ++at;
        if (bytes.substr(at, 4) != "page")
            continue;
        at += 4;
        // ReadAttributes moves at past the directive, so the search resumes there and a "<%@"
        // inside a quoted value is not taken for a new directive.
        for (const Attribute& attribute : ReadAttributes(bytes, at)) {
            if (attribute.name == "pageEncoding" && !TrimHtmlSpace(attribute.value).empty())
                return std::string(TrimHtmlSpace(attribute.value));
            if (attribute.name == "contentType" && fromContentType.empty())
                fromContentType = CharsetOfContentType(attribute.value);
        }
    }
    return fromContentType;
}

std::string XmlDeclaration(std::string_view bytes) {
    // The declaration must be the very first bytes, and the blank after it keeps
    // "<?xml-stylesheet" out.
    if (bytes.substr(0, 5) != "<?xml" || bytes.size() < 6 || !IsHtmlSpace(bytes[5]))
        return {};
    std::size_t at = 5;
    for (const Attribute& attribute : ReadAttributes(bytes, at)) {
        if (attribute.name == "encoding")
            return std::string(TrimHtmlSpace(attribute.value));
    }
    return {};
}

// META charset or http-equiv Content-Type in the page's first bytes; comments
// are skipped, as browsers skip them.
std::string MetaDeclaration(std::string_view bytes) {
    // The limit applies to where a tag starts; one that starts before it is read to its end.
    for (std::size_t at = bytes.find('<'); at != std::string_view::npos && at < kMetaScanBytes;
         at = bytes.find('<', at + 1)) {
        if (bytes.substr(at, 4) == "<!--") {
            // An unclosed comment hides the rest of the page, so there is no declaration to find.
            at = bytes.find("-->", at + 4);
            if (at == std::string_view::npos)
                return {};
            continue;
        }
        // The byte after the name, at + 5, must be a blank or a slash, or "<metadata" would match
        // too.
        if (!StartsWithNoCase(bytes, at + 1, "meta") || at + 5 >= bytes.size() ||
            !(IsHtmlSpace(bytes[at + 5]) || bytes[at + 5] == '/'))
            continue;
        std::size_t end = at + 5;
        // All attributes are gathered before deciding, because content may stand before or after
        // http-equiv.
        std::string charset;
        std::string content;
        bool contentType = false;
        for (const Attribute& attribute : ReadAttributes(bytes, end)) {
            std::string name = tp::ascii::Lower(attribute.name);
            if (name == "charset")
                charset = TrimHtmlSpace(attribute.value);
            else if (name == "content")
                content = attribute.value;
            else if (name == "http-equiv")
                contentType = tp::ascii::Lower(TrimHtmlSpace(attribute.value)) == "content-type";
        }
        // charset wins over a content type on the same tag. A tag that yields neither lets the
        // scan go on to the next one.
        if (!charset.empty())
            return charset;
        if (contentType && !CharsetOfContentType(content).empty())
            return CharsetOfContentType(content);
    }
    return {};
}

// One iconv conversion, released on every path out.
class Converter {
public:
    // iconv_open takes the target encoding first, then the source.
    Converter(const std::string& to, const std::string& from)
        : m_cd(::iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (Valid())
            ::iconv_close(m_cd);
    }
    // A copy would close the same descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts in; where iconv cannot convert the input, stuck writes what to
    // put in its place and says how many input bytes that stands for.
    bool Convert(std::string_view in, std::string& out,
                 const std::function<std::size_t(std::string_view, std::string&)>& stuck) {
        // A first guess at the output size, 150 bytes for 100 of input; run doubles it when it
        // proves too small. The bytes past used are filler until the final resize.
        out.assign(std::max<std::size_t>(in.size() + in.size() / 2, 64), '\0');
        std::size_t used = 0;
        char* input = const_cast<char*>(in.data());
        std::size_t left = in.size();
        // Runs iconv until it finishes or stops for a reason other than lack of room, and returns
        // 0 or that errno. iconv moves input and left forward itself, so a retry continues where
        // the last call stopped. With flush it passes no input, which makes a stateful encoding
        // write its return to the initial state.
        auto run = [&](bool flush) {
            for (;;) {
                // Computed anew in each round, because resize may move the buffer.
                char* output = out.data() + used;
                std::size_t room = out.size() - used;
                std::size_t rc = flush ? ::iconv(m_cd, nullptr, nullptr, &output, &room)
                                       : ::iconv(m_cd, &input, &left, &output, &room);
                // Taken over before rc is looked at: a call that fails may have written output
                // already.
                used = static_cast<std::size_t>(output - out.data());
                if (rc != static_cast<std::size_t>(-1))
                    return 0;
                if (errno != E2BIG)
                    return errno;
                out.resize(out.size() * 2);
            }
        };
        ::iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        for (;;) {
            int error = run(false);
            if (error == 0)
                break;
            // EILSEQ is input that cannot be converted, EINVAL a sequence cut off at the end. Both
            // leave at least one byte, so stuck never gets an empty rest.
            if (error != EILSEQ && error != EINVAL)
                return false;
            // Back to the initial shift state before bytes of our own.
            if (run(true) != 0)
                return false;
            std::string piece;
            // stuck must return at least 1 and at most the length of the rest: 0 would repeat the
            // same error forever, and more would make left wrap around.
            std::size_t skip = stuck(std::string_view(input, left), piece);
            // Overwrites filler and grows the string where that runs out. With used at 62 of 64,
            // the 7 bytes of "&#8364;" replace the last 2, and both the size and used become 69.
            out.replace(used, std::min(piece.size(), out.size() - used), piece);
            used += piece.size();
            input += skip;
            left -= skip;
        }
        if (run(true) != 0)
            return false;
        out.resize(used);
        return true;
    }

private:
    iconv_t m_cd;
};

// Used when decoding, this can put a byte into the text that is not UTF-8. If iconv rejects 0x81,
// that byte stays in the text, and on encoding ReferenceOrByte keeps it again, so the round trip
// still holds. rest must not be empty.
std::size_t KeepByte(std::string_view rest, std::string& piece) {
    piece.assign(1, rest.front());
    return 1;
}

// A character the encoding cannot hold becomes its numeric character
// reference; a byte that is no UTF-8 at all is kept as it is.
std::size_t ReferenceOrByte(std::string_view rest, std::string& piece) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    unsigned char lead = byte(0);
    // The lead byte gives the length. Continuation bytes and 0xC0 and 0xC1, which could only start
    // overlong forms, give 0.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || rest.size() < length)
        return KeepByte(rest, piece);
    // The mask leaves the lead byte's payload bits, 0x0F for length 3. For E2 82 AC, cp goes 0x2,
    // 0x82, 0x20AC, which is 8364, so the piece is "&#8364;" and 3 bytes are skipped.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return KeepByte(rest, piece);
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Two-byte overlong forms need no test, since leads below 0xC2 were turned away above.
    bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return KeepByte(rest, piece);
    piece = "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    return length;
}

// An encoding of the C library that writes markup characters as ASCII does;
// one that does not (UTF-32, EBCDIC) cannot have been declared inside a page
// read as ASCII.
bool IsAsciiCompatible(const std::string& name) {
    static constexpr std::string_view kMarkup = "<>&#;=\"'/ !?%-09azAZ\t\r\n";
    // Both directions are opened, as opening a page needs one and saving it the other. A name
    // iconv does not know fails the Valid tests, so it counts as not compatible as well.
    Converter to(name, "UTF-8");
    Converter from("UTF-8", name);
    std::string encoded;
    std::string decoded;
    return to.Valid() && from.Valid() && to.Convert(kMarkup, encoded, KeepByte) && encoded == kMarkup &&
           from.Convert(kMarkup, decoded, KeepByte) && decoded == kMarkup;
}

// The name is set even without a kind, because the refusal messages quote it.
struct Resolved {
    std::optional<Kind> kind; // none: not handled
    std::string name;
};

// The lower-case label serves the comparisons alone; iconv and the messages get the name as
// declared.
Resolved Resolve(const std::string& declared) {
    std::string label = tp::ascii::Lower(TrimHtmlSpace(declared));
    // No declaration at all also means UTF-8.
    if (label.empty() || label == "utf-8" || label == "utf8" || label == "unicode-1-1-utf-8")
        return {Kind::Utf8, declared.empty() ? "UTF-8" : declared};
    // A declaration that could be read as ASCII is not UTF-16 text; browsers
    // read such a page as UTF-8.
    if (label.rfind("utf-16", 0) == 0 || label == "ucs-2" || label == "unicode")
        return {Kind::Utf8, declared};
    if (!IsAsciiCompatible(declared))
        return {std::nullopt, declared};
    return {Kind::Converted, declared};
}

// Writes the byte-order mark itself, because Decode leaves it out of the text. U+20AC becomes AC
// 20 after FF FE, and 20 AC after FE FF.
std::string Utf16Bytes(std::string_view text, Kind kind) {
    std::u16string units = com::Utf8ToUtf16(text);
    std::string bytes = kind == Kind::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
    bytes.reserve(2 + units.size() * 2);
    for (char16_t unit : units) {
        char low = static_cast<char>(unit & 0xFF);
        char high = static_cast<char>(unit >> 8);
        bytes += kind == Kind::Utf16LE ? low : high;
        bytes += kind == Kind::Utf16LE ? high : low;
    }
    return bytes;
}

// Expects the bytes after the mark, in an even number: the division would drop an odd last byte,
// which is why Decode refuses such a page first.
std::string Utf16Text(std::string_view bytes, Kind kind) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Without the unsigned cast, a byte from 0x80 up could be sign-extended and spoil the
        // other half of the unit.
        auto first = static_cast<unsigned char>(bytes[2 * i]);
        auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] =
            static_cast<char16_t>(kind == Kind::Utf16LE ? first | (second << 8) : (first << 8) | second);
    }
    return com::Utf16ToUtf8(units);
}

FileResult Refused(const std::string& why) {
    return FileResult::Failure(why);
}

} // namespace

std::string PageEncoding::DeclaredName(std::string_view bytes, tree::Markup markup) {
    // The page directive may stand anywhere in a JSP page, so finding it
    // reads the whole page; an HTML page has none.
    if (markup == tree::Markup::Jsp) {
        if (std::string jsp = JspDeclaration(bytes); !jsp.empty())
            return jsp;
    }
    if (std::string xml = XmlDeclaration(bytes); !xml.empty())
        return xml;
    return MetaDeclaration(bytes);
}

std::optional<PageEncoding> PageEncoding::Unchanged(std::string_view bytes, tree::Markup markup) {
    PageEncoding encoding;
    encoding.m_markup = markup;
    // The mark outranks any declaration. It stays part of the text, which is how Encode recognises
    // such a page.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return encoding;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        return std::nullopt;
    Resolved resolved = Resolve(DeclaredName(bytes, markup));
    // An empty kind is unequal to Utf8 too, so an encoding that cannot be handled also gives
    // nullopt; Decode then words the refusal.
    if (resolved.kind != Kind::Utf8)
        return std::nullopt;
    encoding.m_name = resolved.name;
    return encoding;
}

DecodedPage PageEncoding::Decode(std::string bytes, tree::Markup markup) {
    DecodedPage page;
    if (std::optional<PageEncoding> same = Unchanged(bytes, markup)) {
        page.encoding = std::move(*same);
        // The bytes are moved rather than copied, which is possible because the encoding holds its
        // own strings and no view into them.
        page.text = std::move(bytes);
        return page;
    }
    page.encoding.m_markup = markup;
    std::string_view view = bytes;
    if (view.substr(0, 2) == "\xFF\xFE" || view.substr(0, 2) == "\xFE\xFF") {
        page.encoding.m_kind = view[0] == '\xFF' ? Kind::Utf16LE : Kind::Utf16BE;
        page.encoding.m_name = view[0] == '\xFF' ? "UTF-16LE" : "UTF-16BE";
        // The mark is two bytes itself, so the whole size is odd exactly when the text after it
        // is.
        if (view.size() % 2 != 0) {
            page.result = Refused("its UTF-16 text ends in half a character");
            return page;
        }
        page.text = Utf16Text(view.substr(2), page.encoding.m_kind);
    } else {
        Resolved resolved = Resolve(DeclaredName(view, markup));
        if (!resolved.kind) {
            page.result = Refused("it is written in the encoding \"" + resolved.name +
                                  "\", which tagprops cannot handle");
            return page;
        }
        // This is Converted in practice: Unchanged has already taken the pages that resolve to
        // Utf8.
        page.encoding.m_kind = *resolved.kind;
        page.encoding.m_name = resolved.name;
        Converter from("UTF-8", resolved.name);
        if (!from.Convert(view, page.text, KeepByte)) {
            page.result = Refused("its bytes cannot be read as " + resolved.name);
            return page;
        }
    }
    // Only a page whose bytes survive the round trip can be saved unchanged
    // where it was not edited.
    EncodedPage again = page.encoding.Encode(page.text);
    // Decoding without an error is not enough: an encoding may have two byte sequences for one
    // character, and only one of them comes back. view is still valid here, since bytes is moved
    // only on the early return.
    if (!again.result || again.bytes != view) {
        page.result = Refused("its bytes are not all valid " + page.encoding.m_name +
                              ", so saving it could change them");
        page.text.clear();
    }
    return page;
}

EncodedPage PageEncoding::Encode(std::string text) const {
    EncodedPage page;
    // The mark decides for UTF-16, so a declaration in the text is not consulted. A kind of Utf8
    // or Converted is not looked at either; the text's own declaration chooses between those two
    // below.
    if (m_kind == Kind::Utf16LE || m_kind == Kind::Utf16BE) {
        page.bytes = Utf16Bytes(text, m_kind);
        return page;
    }
    if (std::string_view(text).substr(0, 3) == "\xEF\xBB\xBF") {
        page.bytes = std::move(text);
        return page;
    }
    // The markup remembered from opening is used, so "<%@" in an HTML page is ignored here as
    // well.
    Resolved resolved = Resolve(DeclaredName(text, m_markup));
    if (!resolved.kind) {
        page.result =
            Refused("it now declares the encoding \"" + resolved.name + "\", which tagprops cannot write");
        return page;
    }
    if (*resolved.kind == Kind::Utf8) {
        page.bytes = std::move(text);
        return page;
    }
    // Resolve has just opened this same conversion while testing the name.
    Converter to(resolved.name, "UTF-8");
    // References go into the saved bytes alone; the caller's text keeps the real characters.
    if (!to.Convert(text, page.bytes, ReferenceOrByte))
        page.result = Refused("its text cannot be written as " + resolved.name);
    return page;
}

} // namespace tp::doc
