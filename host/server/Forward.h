#pragma once
// The classes of the server page model, for headers that only pass them around.

struct IQXServerPage;
struct IQXPageParams;
struct IQXParameterList;
struct IQXVariableList;
struct IQXComponentList;
struct IQXParameter;
struct IQXVariable;
struct IQXComponent;
struct IQXLinkArgList;
struct IQXLinkArg;

class CTessarineDataObject;
class CScriptObject;
class CServerScriptObject;
class CQXParamData;
class CQXVariableData;
class CQXLinkData;

namespace tp::server {
class CQXServerPage;
class CQXLinkArgList;
} // namespace tp::server
