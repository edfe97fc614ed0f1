#pragma once
// The ID of a hyperlink, which scripts use as the link's name: refused when it
// is "ID" itself, otherwise checked by the page like a control's name, and
// reported to the sheet as the name in use when the field loses the focus.

#include "controls/TextEditCtrls.h"

class CLinkIDEditCtrl : public CNameEditCtrl {
public:
    CLinkIDEditCtrl();
};
