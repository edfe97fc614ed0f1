#pragma once
// REL of a hyperlink: any relationship may be typed; the list offers the
// default entry, "SAME", which stands for no REL at all.

#include "controls/ValueComboCtrls.h"

class CLinkRelComboCtrl : public CValueListComboCtrl {
public:
    CLinkRelComboCtrl();
};
