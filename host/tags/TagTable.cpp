/*
 * Turns a constant text table into the built-in tag definitions and answers lookups by tag name.
 * The first call of TagTable::Instance runs the constructor, which takes the rows in order,
 * expands GUID and attribute texts through the helpers, and fills the definitions, a name index
 * into them and a merged attribute list with one entry per name. The finished table is const, so
 * pointers from Find stay good. The constructor and Find both pass names through LookupKey, which
 * is what makes the index match.
 */
#include "host/tags/TagTable.h"

#include "platform/text/Ascii.h"

#include <algorithm>
#include <stdexcept>

namespace tp::tags {
namespace {

// How to read the table below.
//
// GUID: a braced GUID is a well-known tag type GUID; "+nnnn" is one of ours,
// {5450nnnn-5450-4000-8000-746167707270}. A serial is never reused for another tag.
//
// Body: 0 written with content and an end tag, 1 either way, 2 an empty element.
//
// Attributes, separated by blanks: "%group" stands for a group below; a name
// may be followed by "!" (required), "@" (its value is a URL), "~" (stored
// escaped in the design view), and last by "=a,b,c" (its allowed values).
//
// Stored escaped are the texts of the server page model (QXPARAMS, QXLINKARGS):
// structured text with quotes and line breaks that a browser's handling of
// attribute values must not alter.
struct Group {
    // Written without the "%" that marks a reference to the group.
    std::string_view name;
    std::string_view attributes;
};

// Groups are looked up by name while rows are expanded, so their order here is free. "%attrs"
// refers to three others and yields 16 attributes: 4 from core, 2 from i18n and 10 from events. A
// group must not reach itself through such references, because the expansion would then never end.
constexpr Group kGroups[] = {
    {"core", "id class style title"},
    {"i18n", "lang dir=ltr,rtl"},
    {"events", "onclick ondblclick onmousedown onmouseup onmouseover onmousemove onmouseout "
               "onkeypress onkeydown onkeyup"},
    {"attrs", "%core %i18n %events"},
    {"focus", "accesskey tabindex onfocus onblur"},
    {"halign", "align=left,center,right,justify,char char charoff"},
    {"valign", "valign=top,middle,bottom,baseline"},
    {"ieborder", "bordercolor bordercolorlight bordercolordark"},
    // Server-side data the property sheet keeps on elements.
    {"bind", "QXSERVERSCRIPTABLE QXBINDCOMPONENT QXBINDATTRIBUTE QXBINDDATATYPE"},
    {"link", "QXLINKARGS~ QXDESTINATION@"},
};

struct TagRow {
    std::string_view name;
    // Either form described above; ExpandGuid makes both into a full braced GUID.
    std::string_view guid;
    // Cast unchecked to BodyRule, so it has to stay within 0 to 2.
    int body;
    std::string_view attributes;
};

// Row order matters in two ways: it is the order of the definitions, and the first row to use an
// attribute decides how the merged list describes it. A GUID does not identify a row, since the
// four directive rows share one. Names keep the spelling given here; case is folded in the index
// keys alone. As a sample, BASEFONT's "id size! color face" gives four attributes, of which size
// is required.
constexpr TagRow kTags[] = {
    // clang-format off
    // name             GUID                                      body  attributes
    {"A",               "{2E73EA6C-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs %focus charset type name href@ hreflang target rel rev shape=rect,circle,poly,default coords %link QXSERVERSCRIPTABLE"},
    {"ABBR",            "+0001",                                  0, "%attrs"},
    {"ACRONYM",         "+0002",                                  0, "%attrs"},
    {"ADDRESS",         "+0003",                                  0, "%attrs"},
    {"APPLET",          "{2E73EA6D-AB9A-11D0-9922-0060B01A5627}", 0, "%core codebase@ archive code object alt name width! height! align=top,middle,bottom,left,right hspace vspace"},
    {"AREA",            "{2E73EA6E-AB9A-11D0-9922-0060B01A5627}", 2, "%attrs %focus shape=rect,circle,poly,default coords href@ nohref alt! target"},
    {"B",               "+0004",                                  0, "%attrs"},
    {"BASE",            "{2E73EA70-AB9A-11D0-9922-0060B01A5627}", 2, "href@ target"},
    {"BASEFONT",        "{2E73EA71-AB9A-11D0-9922-0060B01A5627}", 2, "id size! color face"},
    {"BDO",             "+0005",                                  0, "%core lang dir!=ltr,rtl"},
    {"BGSOUND",         "+0006",                                  2, "src@ loop balance volume"},
    {"BIG",             "+0007",                                  0, "%attrs"},
    {"BLOCKQUOTE",      "+0008",                                  0, "%attrs cite@"},
    {"BODY",            "{2E73EA75-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs onload onunload background@ bgcolor text link vlink alink leftmargin topmargin bgproperties=fixed QXPARAMS~ QXSSEVTMODEL QXDESTINATION@ QXERRORSONPAGE QXERRORSALERT QXPAGETRACE"},
    {"BR",              "+0009",                                  2, "%core clear=left,all,right,none"},
    {"BUTTON",          "{2EF41625-3A53-11D1-92BF-00805F9236E9}", 0, "%attrs %focus name value type=button,submit,reset disabled %bind"},
    {"CAPTION",         "+000A",                                  0, "%attrs align=top,bottom,left,right"},
    {"CENTER",          "+000B",                                  0, "%attrs"},
    {"CITE",            "+000C",                                  0, "%attrs"},
    {"CODE",            "+000D",                                  0, "%attrs"},
    {"COL",             "+000E",                                  2, "%attrs span width %halign %valign"},
    {"COLGROUP",        "+000F",                                  0, "%attrs span width %halign %valign"},
    {"DD",              "+0010",                                  0, "%attrs"},
    {"DEL",             "+0011",                                  0, "%attrs cite@ datetime"},
    {"DFN",             "+0012",                                  0, "%attrs"},
    {"DIR",             "{3BE61295-BA85-11D0-990E-00805FD2D25B}", 0, "%attrs compact"},
    {"DIV",             "{2E73EA7D-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"DL",              "+0013",                                  0, "%attrs compact"},
    {"DT",              "+0014",                                  0, "%attrs"},
    {"EM",              "+0015",                                  0, "%attrs"},
    {"EMBED",           "{2E73EA81-AB9A-11D0-9922-0060B01A5627}", 2, "%core name src@ type width height hspace vspace align=top,middle,bottom,left,right pluginspage@ hidden=true,false autostart=true,false loop palette units"},
    {"FIELDSET",        "+0016",                                  0, "%attrs"},
    {"FONT",            "{2E73EA82-AB9A-11D0-9922-0060B01A5627}", 0, "%core %i18n size color face"},
    {"FORM",            "{2E73EA83-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs action!@ method=get,post enctype accept accept-charset name target onsubmit onreset %link QXSERVERSCRIPTABLE"},
    {"FRAME",           "{2E73EA84-AB9A-11D0-9922-0060B01A5627}", 2, "%core longdesc@ name src@ frameborder=1,0 marginwidth marginheight noresize scrolling=yes,no,auto bordercolor"},
    {"FRAMESET",        "{2E73EA85-AB9A-11D0-9922-0060B01A5627}", 0, "%core rows cols onload onunload frameborder border framespacing bordercolor"},
    {"H1",              "{2E73EA86-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"H2",              "{2E73EA87-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"H3",              "{2E73EA88-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"H4",              "{2E73EA89-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"H5",              "{2E73EA8A-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"H6",              "{2E73EA8B-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"HEAD",            "+0017",                                  0, "%i18n profile@"},
    {"HR",              "{2E73EA8D-AB9A-11D0-9922-0060B01A5627}", 2, "%attrs align=left,center,right noshade size width color"},
    {"HTML",            "+0018",                                  0, "%i18n version"},
    {"I",               "+0019",                                  0, "%attrs"},
    {"IFRAME",          "{2E73EA90-AB9A-11D0-9922-0060B01A5627}", 0, "%core longdesc@ name src@ frameborder=1,0 marginwidth marginheight scrolling=yes,no,auto align=top,middle,bottom,left,right height width hspace vspace"},
    {"IMG",             "{2E73EA91-AB9A-11D0-9922-0060B01A5627}", 2, "%attrs src!@ alt! longdesc@ name height width usemap@ ismap align=top,middle,bottom,left,right border hspace vspace lowsrc@ dynsrc@ controls loop start"},
    {"INPUT",           "{2E73EA92-AB9A-11D0-9922-0060B01A5627}", 2, "%attrs %focus type=text,password,checkbox,radio,submit,reset,file,hidden,image,button name value checked disabled readonly size maxlength src@ alt usemap@ ismap onselect onchange accept align=top,middle,bottom,left,right %bind QXTEXT"},
    {"INS",             "+001A",                                  0, "%attrs cite@ datetime"},
    {"ISINDEX",         "+001B",                                  2, "%core %i18n prompt"},
    {"KBD",             "+001C",                                  0, "%attrs"},
    {"LABEL",           "+001D",                                  0, "%attrs for accesskey onfocus onblur"},
    {"LEGEND",          "+001E",                                  0, "%attrs accesskey align=top,bottom,left,right"},
    {"LI",              "{2E73EA94-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs type value"},
    {"LINK",            "+001F",                                  2, "%attrs charset href@ hreflang type rel rev media target"},
    {"MAP",             "{2E73EA96-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs name!"},
    {"MARQUEE",         "{2E73EA97-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs behavior=scroll,slide,alternate bgcolor direction=left,right,up,down height width hspace vspace loop scrollamount scrolldelay truespeed"},
    {"MENU",            "{3BE612A9-BA85-11D0-990E-00805FD2D25B}", 0, "%attrs compact"},
    {"META",            "{2E73EA98-AB9A-11D0-9922-0060B01A5627}", 2, "%i18n http-equiv name content! scheme"},
    {"NOBR",            "+0020",                                  0, ""},
    {"NOEMBED",         "+0021",                                  0, ""},
    {"NOFRAMES",        "+0022",                                  0, "%attrs"},
    {"NOSCRIPT",        "+0023",                                  0, "%attrs"},
    {"OBJECT",          "{2E73EA9A-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs declare classid@ codebase@ data@ type codetype archive standby height width usemap@ name tabindex align=texttop,middle,textmiddle,baseline,textbottom,left,center,right border hspace vspace %bind QXTEXT QXMOVED QXMODE QXJSPTAG QXSERVER QXJSPCLOSETAG"},
    {"OL",              "{2E73EA9B-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs type=1,a,A,i,I compact start"},
    {"OPTGROUP",        "+0024",                                  0, "%attrs disabled label!"},
    {"OPTION",          "{2E73EA9C-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs selected disabled label value %bind"},
    {"P",               "{2E73EA9D-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs align=left,center,right,justify"},
    {"PARAM",           "{3BE612AF-BA85-11D0-990E-00805FD2D25B}", 2, "id name! value valuetype=data,ref,object type"},
    {"PRE",             "+0025",                                  0, "%attrs width"},
    {"Q",               "+0026",                                  0, "%attrs cite@"},
    {"S",               "+0027",                                  0, "%attrs"},
    {"SAMP",            "+0028",                                  0, "%attrs"},
    {"SCRIPT",          "+0029",                                  0, "charset type! language src@ defer event for"},
    {"SELECT",          "{2E73EAA0-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs name size multiple disabled tabindex onfocus onblur onchange %bind"},
    {"SMALL",           "+002A",                                  0, "%attrs"},
    {"SPAN",            "+002B",                                  0, "%attrs"},
    {"STRIKE",          "+002C",                                  0, "%attrs"},
    {"STRONG",          "+002D",                                  0, "%attrs"},
    {"STYLE",           "+002E",                                  0, "%i18n type! media title"},
    {"SUB",             "+002F",                                  0, "%attrs"},
    {"SUP",             "+0030",                                  0, "%attrs"},
    {"TABLE",           "{2E73EAA6-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs summary width border frame=void,above,below,hsides,lhs,rhs,vsides,box,border rules=none,groups,rows,cols,all cellspacing cellpadding align=left,center,right bgcolor background@ %ieborder height cols"},
    {"TBODY",           "+0031",                                  0, "%attrs %halign %valign"},
    {"TD",              "{2E73EAA8-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs abbr axis headers scope=row,col,rowgroup,colgroup rowspan colspan nowrap bgcolor width height %halign %valign background@ %ieborder"},
    {"TEXTAREA",        "{3BE612B6-BA85-11D0-990E-00805FD2D25B}", 0, "%attrs %focus name rows! cols! disabled readonly onselect onchange wrap=off,soft,hard,virtual,physical %bind"},
    {"TFOOT",           "+0032",                                  0, "%attrs %halign %valign"},
    {"TH",              "{2E73EAAA-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs abbr axis headers scope=row,col,rowgroup,colgroup rowspan colspan nowrap bgcolor width height %halign %valign background@ %ieborder"},
    {"THEAD",           "+0033",                                  0, "%attrs %halign %valign"},
    {"TITLE",           "+0034",                                  0, "%i18n"},
    {"TR",              "{2E73EAAD-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs %halign %valign bgcolor height %ieborder"},
    {"TT",              "+0035",                                  0, "%attrs"},
    {"U",               "+0036",                                  0, "%attrs"},
    {"UL",              "{2E73EAB0-AB9A-11D0-9922-0060B01A5627}", 0, "%attrs type=disc,square,circle compact"},
    {"VAR",             "+0037",                                  0, "%attrs"},
    {"WBR",             "+0038",                                  2, ""},
    // JSP directives. "%@" is the directive tag as the page tree names it; its
    // first attribute is the directive's name. The three named forms carry the
    // attributes of each directive, with its own required ones.
    {"%@",              "{807D1330-ECF8-11D0-81B2-00805F8AF9E8}", 2, "page include taglib language=java extends import session=true,false buffer autoFlush=true,false isThreadSafe=true,false info errorPage@ isErrorPage=true,false contentType pageEncoding file@ uri@ prefix"},
    {"%@page",          "{807D1330-ECF8-11D0-81B2-00805F8AF9E8}", 2, "language=java extends import session=true,false buffer autoFlush=true,false isThreadSafe=true,false info errorPage@ isErrorPage=true,false contentType pageEncoding"},
    {"%@include",       "{807D1330-ECF8-11D0-81B2-00805F8AF9E8}", 2, "file!@"},
    {"%@taglib",        "{807D1330-ECF8-11D0-81B2-00805F8AF9E8}", 2, "uri!@ prefix!"},
    // JSP scripting elements, as the page tree names them.
    {"%",               "+0100",                                  0, ""},
    {"%=",              "+0101",                                  0, ""},
    {"%!",              "+0102",                                  0, ""},
    {"%--",             "+0103",                                  0, ""},
    // JSP standard actions.
    {"jsp:useBean",     "+0110",                                  1, "id! scope=page,request,session,application class type beanName"},
    {"jsp:setProperty", "+0111",                                  2, "name! property! param value"},
    {"jsp:getProperty", "+0112",                                  2, "name! property!"},
    {"jsp:include",     "+0113",                                  1, "page!@ flush=true,false"},
    {"jsp:forward",     "+0114",                                  1, "page!@"},
    {"jsp:param",       "+0115",                                  2, "name! value!"},
    {"jsp:plugin",      "+0116",                                  1, "type!=bean,applet code! codebase!@ align=bottom,top,middle,left,right archive height hspace jreversion name vspace title width nspluginurl@ iepluginurl@"},
    {"jsp:params",      "+0117",                                  0, ""},
    {"jsp:fallback",    "+0118",                                  0, ""},
    // clang-format on
};

using tp::ascii::EqualsNoCase;

// Full GUIDs pass through unchanged. For the short form the "+" is dropped and the four digits go
// between the fixed parts: "+000A" becomes "{5450" then "000A" then the shared suffix. The digits
// are not checked, so a serial of another length would give a malformed GUID.
std::string ExpandGuid(std::string_view guid) {
    if (!guid.starts_with('+'))
        return std::string(guid);
    return "{5450" + std::string(guid.substr(1)) + std::string(kOwnGuidSuffix);
}

// Takes the name without its "%". The returned view points into the constant table and so outlives
// any caller's use of it.
std::string_view GroupAttributes(std::string_view name) {
    for (const auto& group : kGroups) {
        if (group.name == name)
            return group.attributes;
    }
    // A misspelt group in a row stops the table from being built, instead of silently losing
    // attributes. The exception leaves through the TagTable constructor and reaches whoever called
    // Instance.
    throw std::logic_error("tag table: unknown attribute group %" + std::string(name));
}

// Reads one token from the right end inwards: first the allowed values, then the markers, and what
// is left is the name. "dir!=ltr,rtl" gives the values "ltr,rtl", then "dir!" sets required, and
// the name is "dir". The token must already be free of blanks and must not be a group reference.
AttributeDef ParseAttribute(std::string_view token) {
    AttributeDef def;
    // The values have to be cut off first, because the markers stand before the "=" and the loop
    // below looks at the last character. The split is at the first "=", so a later one would
    // belong to the values.
    if (auto equals = token.find('='); equals != std::string_view::npos) {
        def.allowedValues = std::string(token.substr(equals + 1));
        token = token.substr(0, equals);
    }
    // Markers may come in any order and number: "src!@" loses "@" first and then "!", setting both
    // flags. The empty test comes first because back() on an empty view is undefined.
    while (!token.empty() && (token.back() == '!' || token.back() == '@' || token.back() == '~')) {
        switch (token.back()) {
        case '!':
            def.required = true;
            break;
        case '@':
            def.url = true;
            break;
        case '~':
            def.escaped = true;
            break;
        }
        token.remove_suffix(1);
    }
    // The spelling is kept as written, such as "QXPARAMS" or "onclick"; comparisons elsewhere
    // ignore case.
    def.name = std::string(token);
    return def;
}

// Appends the attributes of one row's text; groups may nest, so they are
// expanded with an explicit list of pending texts.
void AppendAttributes(std::string_view text, std::vector<AttributeDef>& out) {
    // A stack of texts still to be read; each pass takes one token from the top text. For "%core
    // lang dir!=ltr,rtl" the first pass pushes the remainder " lang dir!=ltr,rtl" and above it "id
    // class style title". The group is therefore used up before the remainder is resumed, and the
    // result is id, class, style, title, lang, dir, just as if the group had been written out in
    // place. The views point into constant text, so nothing is copied until an attribute is
    // parsed.
    std::vector<std::string_view> pending{text};
    while (!pending.empty()) {
        std::string_view rest = pending.back();
        pending.pop_back();
        // Without a non-blank character the search gives npos; the minimum clamps it to the size,
        // since removing more than the view holds is undefined. An empty or blank text thus ends
        // up empty and is dropped.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (rest.empty())
            continue;
        // The last token has no blank after it, so npos is clamped to the end of the text here
        // too.
        size_t end = std::min(rest.find(' '), rest.size());
        std::string_view token = rest.substr(0, end);
        // Pushed before any group text, so that the group lands on top and is read first. Swapping
        // the two would put the row's later attributes ahead of the group's. An empty remainder is
        // harmless, as the next pass over it drops it.
        pending.push_back(rest.substr(end));
        // A lone "%" and the directive name "%@" also begin with the group sign, but they are not
        // references and looking them up would throw.
        if (token.starts_with('%') && token.size() > 1 && token != "%@") {
            pending.push_back(GroupAttributes(token.substr(1)));
            continue;
        }
        AttributeDef def = ParseAttribute(token);
        // The first mention of a name wins, ignoring case, and a later one is dropped with its
        // markers and values. A row's own form therefore takes effect only if it stands before the
        // group that has the same name: "align=left %halign" would keep "left" alone, while the
        // reverse order would keep the group's five values.
        bool known = std::any_of(out.begin(), out.end(),
                                 [&](const AttributeDef& a) { return EqualsNoCase(a.name, def.name); });
        if (!known)
            out.push_back(std::move(def));
    }
}

} // namespace

// Ignores case for tags of all kinds, including prefixed ones whose own names compare exactly. The
// pointer refers into this definition's list and is good as long as that list is neither changed
// nor destroyed. Null means the tag does not define the attribute.
const AttributeDef* TagDef::FindAttribute(std::string_view attributeName) const {
    for (const auto& attribute : attributes) {
        if (EqualsNoCase(attribute.name, attributeName))
            return &attribute;
    }
    return nullptr;
}

// Built on the first call; the language makes concurrent first calls wait for one construction. If
// the constructor throws, the object does not count as built and the next call tries again.
const TagTable& TagTable::Instance() {
    static const TagTable table;
    return table;
}

// Each row becomes a definition, is merged into the list of all attributes, is indexed, and is
// then moved into place. The move has to come last, because the steps before it still read the
// definition's name and attributes.
TagTable::TagTable() {
    m_tags.reserve(std::size(kTags));
    for (const auto& row : kTags) {
        TagDef def;
        def.name = std::string(row.name);
        def.guid = ExpandGuid(row.guid);
        def.body = static_cast<BodyRule>(row.body);
        AppendAttributes(row.attributes, def.attributes);
        for (const auto& attribute : def.attributes) {
            // The merged list has one entry per name, ignoring case, copied from the first tag
            // that uses it. Its required and URL marks and allowed values are those of that tag
            // alone: "align" carries APPLET's values, and "name" is optional as in A although MAP
            // requires it. Those details are reliable for a given tag only through its own
            // definition.
            auto existing =
                std::find_if(m_allAttributes.begin(), m_allAttributes.end(),
                             [&](const AttributeDef& a) { return EqualsNoCase(a.name, attribute.name); });
            if (existing == m_allAttributes.end()) {
                m_allAttributes.push_back(attribute);
                continue;
            }
            // The one mark that is combined over all tags: a name counts as stored escaped as soon
            // as any tag marks it so, whichever row comes first.
            existing->escaped = existing->escaped || attribute.escaped;
        }
        // Taken before the push, the size is the position the definition is about to get: 0 for A,
        // 1 for ABBR. If two rows had the same key, emplace would keep the first; the second would
        // be in the list but out of Find's reach.
        m_index.emplace(LookupKey(def.name), m_tags.size());
        m_tags.push_back(std::move(def));
    }
}

// Makes the index key of a name. A name with a colon is returned as it is, so "jsp:useBean" is
// found and "JSP:USEBEAN" is not. Other names are lowered: "Table" and "TABLE" both give "table",
// and a directive such as "%@PAGE" matches "%@page" as well.
std::string TagTable::LookupKey(std::string_view tagName) {
    std::string key(tagName);
    if (key.find(':') != std::string::npos)
        return key;
    for (char& c : key) {
        // Lowers ASCII letters alone, independent of the locale; the bytes of other UTF-8
        // characters are left untouched.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

// Null for an unknown name, including the empty one, which no row has. The result points into the
// table itself, must not be freed, and shows the name as the row spells it, not as the caller
// wrote it.
const TagDef* TagTable::Find(std::string_view tagName) const {
    auto found = m_index.find(LookupKey(tagName));
    return found == m_index.end() ? nullptr : &m_tags[found->second];
}

} // namespace tp::tags
