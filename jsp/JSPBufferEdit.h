#pragma once
// The page directive's buffer size in kilobytes: a number with a spin button
// that steps by 8 kb and never goes below 0 (none).

#include "host/widgets/SpinEdit.h"

class CJSPBufferEdit : public CSpinEdit {
public:
    int LowRange() override { return 0; }
    int GetDefaultNumber() override { return 8; }
    int StepSize() override { return 8; }
};
