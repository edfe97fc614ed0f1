#pragma once
// The page classes, for headers that only pass pointers around.

class CTablePropPage;
class CTRPropPage;
class CTDPropPage;
class CTDColorPropPage;
class CFramesetPropPage;
class CFramePropPage;
class CParamPropPage;
class CAppletPropPage;
class CPluginPropPage;
class CActiveXPropPage;
