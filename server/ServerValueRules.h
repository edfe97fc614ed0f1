#pragma once
// The rules every name and typed value of the server page data obeys: the
// name rule of parameters, variables and controls, and the check of a JSP
// page variable's initial value against its data type.

#include "platform/mfc/CString.h"

// Nonzero when the name is acceptable to server script: no leading digit, and
// only letters a-z (either case), digits and "_". The empty name passes (the
// grids refuse it on their own). Failing names are reported with 267.
BOOL IsValidScriptName(const CString& name);

// Checks an initial value against its data type. Returns the message id of the
// failure and replaces the failing value with its corrected form, or, for a
// type that is not known, replaces the type with "String"; returns
// tp::framework::kNoId when the value passes.
UINT CheckTypedValue(CString& type, CString& value);
