/*
 * Holds as text the identifiers that decide which pages an element gets. The constants in the
 * namespace are matched against the element's tag GUID, and the two class ids at the end against
 * the CLASSID attribute of an OBJECT. The two forms differ: tag GUIDs are in braces, class ids
 * have a "clsid:" prefix and no braces.
 */
#pragma once
// The host's tag-type identifiers that page selection and tab enabling compare
// against (exactly, case-sensitively).

namespace tagguid {
// The braces and upper-case digits are part of the match: the same GUID in lower case would select
// no row.
inline constexpr const char kTable[] = "{2E73EAA6-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kTR[] = "{2E73EAAD-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kTD[] = "{2E73EAA8-AB9A-11D0-9922-0060B01A5627}";
// A separate identifier from kTD, yet both lead to the TD page and the TDColor page, so a rule for
// cells has to name both.
inline constexpr const char kTH[] = "{2E73EAAA-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kParam[] = "{3BE612AF-BA85-11D0-990E-00805FD2D25B}";
inline constexpr const char kMeta[] = "{2E73EA98-AB9A-11D0-9922-0060B01A5627}";
// Has no row in the selection table, as the page also depends on the sheet having a document.
inline constexpr const char kBody[] = "{2E73EA75-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kFont[] = "{2E73EA82-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kBasefont[] = "{2E73EA71-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kImg[] = "{2E73EA91-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kMarquee[] = "{2E73EA97-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kApplet[] = "{2E73EA6D-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kArea[] = "{2E73EA6E-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kMap[] = "{2E73EA96-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kP[] = "{2E73EA9D-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kDiv[] = "{2E73EA7D-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kEmbed[] = "{2E73EA81-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kForm[] = "{2E73EA83-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kSelect[] = "{2E73EAA0-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kTextArea[] = "{3BE612B6-BA85-11D0-990E-00805FD2D25B}";
inline constexpr const char kOption[] = "{2E73EA9C-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kHR[] = "{2E73EA8D-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kBase[] = "{2E73EA70-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kLI[] = "{2E73EA94-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kFrameset[] = "{2E73EA85-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kFrame[] = "{2E73EA84-AB9A-11D0-9922-0060B01A5627}";
// Selects the same page class as kFrame but with the floating flag set, so the two cannot be
// merged.
inline constexpr const char kIFrame[] = "{2E73EA90-AB9A-11D0-9922-0060B01A5627}";
// The six heading levels have one identifier each and share the Header page.
inline constexpr const char kH1[] = "{2E73EA86-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kH2[] = "{2E73EA87-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kH3[] = "{2E73EA88-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kH4[] = "{2E73EA89-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kH5[] = "{2E73EA8A-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kH6[] = "{2E73EA8B-AB9A-11D0-9922-0060B01A5627}";
// Page selection does not tell the four list identifiers apart; each gives the List page.
inline constexpr const char kList1[] = "{2E73EA9B-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kList2[] = "{2E73EAB0-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kList3[] = "{3BE612A9-BA85-11D0-990E-00805FD2D25B}";
inline constexpr const char kList4[] = "{3BE61295-BA85-11D0-990E-00805FD2D25B}";
// For this tag and the next two the GUID is not enough: selection goes on to read TYPE, NAME or
// CLASSID.
inline constexpr const char kInput[] = "{2E73EA92-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kA[] = "{2E73EA6C-AB9A-11D0-9922-0060B01A5627}";
inline constexpr const char kObject[] = "{2E73EA9A-AB9A-11D0-9922-0060B01A5627}";
// Leads to the IEButton page; the Button page belongs to INPUT elements of type BUTTON, SUBMIT or
// RESET.
inline constexpr const char kButton[] = "{2EF41625-3A53-11D1-92BF-00805F9236E9}";
// Also keeps directives from being taken for scripting constructs, which are recognised by a
// leading '%' in the name.
inline constexpr const char kDirective[] = "{807D1330-ECF8-11D0-81B2-00805F8AF9E8}";
} // namespace tagguid

// Class ids of the placeholder objects the design view shows.
inline constexpr const char kJSPPlaceholderClassId[] = "clsid:9999D678-0000-11D6-80CB-00065B012DCF";
// Differs from the placeholder id above only in the last two digits of the first group.
inline constexpr const char kStaticTextClassId[] = "clsid:9999D662-0000-11D6-80CB-00065B012DCF";
