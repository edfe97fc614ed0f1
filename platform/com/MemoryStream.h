/*
 * Declares a stream that keeps its bytes in a vector and moves one position shared by reading,
 * writing and seeking.
 */
#pragma once
// A growable in-memory IStream, as made by CreateStreamOnHGlobal.

#include "platform/com/Stream.h"

#include <vector>

namespace com {

class MemoryStream final : public ComObject<IStream> {
public:
    HRESULT Read(void* buffer, ULONG cb, ULONG* read) override;
    HRESULT Write(const void* buffer, ULONG cb, ULONG* written) override;
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override;
    HRESULT SetSize(ULARGE_INTEGER newSize) override;
    HRESULT Stat(STATSTG* stat, DWORD statFlag) override;
    HRESULT Commit(DWORD flags) override;

protected:
    void* QueryExtraInterface(REFIID riid) override;

private:
    std::vector<unsigned char> m_bytes;
    // Can exceed m_bytes.size() after a Seek or a shrinking SetSize, and Read then returns no
    // bytes.
    ULONGLONG m_position = 0;
};

} // namespace com
