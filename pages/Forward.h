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
