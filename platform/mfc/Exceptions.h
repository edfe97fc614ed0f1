#pragma once
// The MFC exception classes and their throw helpers. They are thrown by value and
// caught by reference (`catch (COleException& e)`): throwing heap pointers, as MFC
// does, leaks whenever a handler forgets Delete(). Every class is also a
// std::exception, so the program's outermost handler reports them all.

#include "platform/com/WinTypes.h"
#include "platform/mfc/Object.h"

#include <exception>
#include <string>

class CString;

class CException : public CObject, public std::exception {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    ~CException() override = default;

    // Copies the message (truncated, always terminated) into buffer; FALSE when the
    // buffer is unusable. *helpContext, when given, is set to 0.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const;
    // The message as text.
    virtual std::string ErrorText() const = 0;
    const char* what() const noexcept override;

private:
    mutable std::string m_what;
};

class COleException : public CException {
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE sc) : m_sc(sc) {}
    // With a sentence that says what failed, shown instead of the code's name.
    COleException(SCODE sc, std::string description) : m_sc(sc), m_description(std::move(description)) {}
    std::string ErrorText() const override;
    // The status code of an exception (its m_sc for COleException, E_UNEXPECTED otherwise).
    static SCODE Process(const std::exception& e);

    SCODE m_sc;

private:
    std::string m_description;
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    std::string ErrorText() const override;
};

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    std::string ErrorText() const override;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    std::string ErrorText() const override;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    std::string ErrorText() const override;
};

class CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    std::string ErrorText() const override;
};

[[noreturn]] void AfxThrowOleException(SCODE sc);
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();

namespace mfc {
// A clear text for an HRESULT: its name and meaning for the known codes, the hex
// value always ("E_POINTER (0x80004003): invalid pointer").
std::string DescribeHResult(HRESULT hr);
} // namespace mfc
