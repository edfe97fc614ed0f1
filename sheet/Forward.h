#pragma once
// The tag property sheet's classes, for headers that only pass pointers around.

class CHTMLTagPropertySheet;
class CHTMLTagPropPages;
class CIDPropPage;
