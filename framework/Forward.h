#pragma once
// The page framework's classes, for headers that only pass pointers around.

class CAttributeCtrl;
class CHTMLTagPropertyPage;
class CGridPropPage;
class CAdvancedPropPage;
class CAttributeGrid;
class CHTMLTagPropertyPageList;
class IHTMLTagPropertySheet;
