/*
 * Declares the page classes as incomplete types, enough for pointers and references; creating a
 * page, calling its members or deriving from it needs that page's own header.
 */
#pragma once
// The page classes, for headers that only pass pointers around.

class CTablePropPage;
class CTRPropPage;
class CTDPropPage;
class CTDColorPropPage;
class CImagePropPage;
class CImageLayoutPropPage;
class CVideoPropPage;
class CMapPropPage;
class CAreaPropPage;
class CPagePropPage;
class CBodyPropPage;
class CMetaPropPage;
class CBasePropPage;
class CBasefontPropPage;
class CFontTagPropPage;
class CHeaderPropPage;
class CParagraphPropPage;
class CDivPropPage;
class CHRPropPage;
class CAnchorPropPage;
class CListPropPage;
class CListItemPropPage;
class CMarqueePropPage;
class CMarqueeLayoutPropPage;
