/*
 * Checks that the throw helpers raise exceptions of the right run-time class with a readable text,
 * and that an OLE exception keeps its result code. The first test runs a table of helpers through
 * one catch of the common base, and the second looks closely at a single OLE exception, its
 * message buffer and the conversion of exceptions and codes.
 */
#include "platform/mfc/Exceptions.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(ExceptionsTest, ThrowHelpersRaiseTheirClassesByValue) {
    // Wrapping each helper in a function lets one loop call them all and catch them by reference
    // to the base class.
    struct Case {
        std::function<void()> raise;
        const CRuntimeClass* rtc;
        const char* text;
    };
    const Case cases[] = {
        {[] { AfxThrowOleException(E_POINTER); }, RUNTIME_CLASS(COleException), "E_POINTER"},
        {[] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException), "resource"},
        {[] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException), "cancelled"},
        {[] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException), "memory"},
        {[] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException), "invalid argument"},
        {[] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException), "not supported"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown for " << c.rtc->m_lpszClassName;
        } catch (const CException& e) {
            // The catch clause takes any CException, so the class itself has to be checked at run
            // time.
            EXPECT_TRUE(e.IsKindOf(c.rtc)) << c.rtc->m_lpszClassName;
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
    }
}

TEST(ExceptionsTest, OleExceptionCarriesItsCodeAndAClearMessage) {
    try {
        AfxThrowOleException(E_NOINTERFACE);
    } catch (const COleException& e) {
        EXPECT_EQ(e.m_sc, E_NOINTERFACE);
        EXPECT_EQ(COleException::Process(e), E_NOINTERFACE);
        char buffer[128];
        // A value that is not 0, so the check below proves that the call wrote the help context.
        UINT help = 99;
        ASSERT_TRUE(e.GetErrorMessage(buffer, sizeof buffer, &help));
        EXPECT_STREQ(buffer, "OLE error: E_NOINTERFACE (0x80004002): no such interface supported");
        EXPECT_EQ(help, 0u);
        // Room for three characters and the terminator, so the message is cut to "OLE".
        char tiny[4];
        ASSERT_TRUE(e.GetErrorMessage(tiny, sizeof tiny));
        EXPECT_STREQ(tiny, "OLE") << "truncated and terminated";
        // A size of 0 leaves no room even for the terminator, so the call must report failure.
        EXPECT_FALSE(e.GetErrorMessage(tiny, 0));
    }
    EXPECT_EQ(COleException::Process(std::runtime_error("other")), E_UNEXPECTED);
    // A code without a known name shows just its hexadecimal value, and the set top bit makes it
    // an error.
    EXPECT_EQ(mfc::DescribeHResult(static_cast<HRESULT>(0x80041234)), "0x80041234: error");
}

} // namespace
