#pragma once
// A COM object that records how many instances are alive, so tests can prove that
// every reference taken was given back exactly once.

#include "platform/com/Unknown.h"

namespace testing_com {

struct IWidget : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{6A1B2C3D-0001-4E5F-8A9B-0C1D2E3F4A5B}");
    virtual int Value() = 0;
};

struct IGadget : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{6A1B2C3D-0002-4E5F-8A9B-0C1D2E3F4A5B}");
    virtual int Size() = 0;
};

inline int g_alive = 0;

class CountingObject : public com::ComObject<IWidget, IGadget> {
public:
    explicit CountingObject(int value = 7) : m_value(value) { ++g_alive; }
    ~CountingObject() override { --g_alive; }

    int Value() override { return m_value; }
    int Size() override { return m_value * 2; }
    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, tagVARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    int m_value;
};

} // namespace testing_com
