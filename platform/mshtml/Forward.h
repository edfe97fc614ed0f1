/*
 * Declares the interfaces by name alone, so headers can pass pointers to one another's types
 * without including each other; calling a method still needs the header that defines its
 * interface.
 */
#pragma once

// The browser document-object-model interfaces of this folder.
struct IHTMLElement;
struct IHTMLElementCollection;
struct IHTMLBodyElement;
struct IHTMLDocument2;
struct IHTMLWindow2;
struct IHTMLSelectionObject;
struct IHTMLTxtRange;
struct IHTMLStyle;
struct IHTMLStyleSheet;
struct IHTMLStyleSheetsCollection;
struct IHTMLStyleSheetRule;
struct IHTMLStyleSheetRulesCollection;
struct IHTMLSelectElement;
struct IHTMLOptionElement;
struct IHTMLOptionElementFactory;
struct IHTMLImgElement;
struct IHTMLUListElement;
struct IHTMLOListElement;
struct IHTMLButtonElement;
struct IHTMLObjectElement;
