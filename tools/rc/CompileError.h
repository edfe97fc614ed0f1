/*
 * Pairs a script position with a reason: what() carries the joined text, while Where() and
 * Reason() return the separate parts.
 */
#pragma once
// A fault in a resource script, reported as "file:line: reason".

#include <stdexcept>
#include <string>

namespace rc {

struct SourceLocation {
    std::string file;
    // Stays 0 when the fault concerns the whole file, such as one that cannot be opened.
    int line = 0;
    std::string ToString() const { return file + ":" + std::to_string(line); }
};

class CompileError : public std::runtime_error {
public:
    CompileError(const SourceLocation& where, const std::string& reason)
        : std::runtime_error(where.ToString() + ": " + reason), m_where(where), m_reason(reason) {}
    const SourceLocation& Where() const { return m_where; }
    const std::string& Reason() const { return m_reason; }

private:
    SourceLocation m_where;
    std::string m_reason;
};

} // namespace rc
