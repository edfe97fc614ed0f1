/*
 * Implements a byte stream over a vector, plus the helpers that create, fill and drain one. Read,
 * Write and Seek share m_position, which may lie past the end of m_bytes but not past kMaxSize,
 * while the vector's size is the stream's size. CreateMemoryStreamOf rewinds after writing so that
 * the caller can read at once. ReadAllBytes goes through the IStream interface alone, asking Stat
 * for the size before it reads.
 */
#include "platform/com/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace com {

namespace {
// Sizes past this cannot be held by a vector on any machine we run on; refusing them
// turns a wild Seek/SetSize into STG_E_MEDIUMFULL instead of an allocation failure.
constexpr ULONGLONG kMaxSize = ULONGLONG{1} << 40;
} // namespace

HRESULT MemoryStream::Read(void* buffer, ULONG cb, ULONG* read) {
    if (read)
        *read = 0;
    if (!buffer && cb > 0)
        return STG_E_INVALIDPOINTER;
    // A position past the end counts as nothing available; a bare subtraction would wrap. With 10
    // bytes held, position 8 and cb 5, count is 2 and the result is S_FALSE.
    const ULONGLONG available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    const ULONG count = static_cast<ULONG>(std::min<ULONGLONG>(cb, available));
    if (count > 0)
        std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
    if (read)
        *read = count;
    return count < cb ? S_FALSE : S_OK;
}

HRESULT MemoryStream::Write(const void* buffer, ULONG cb, ULONG* written) {
    if (written)
        *written = 0;
    // A null buffer is accepted when cb is 0, which lets CreateMemoryStreamOf pass on the data
    // pointer of an empty view.
    if (!buffer && cb > 0)
        return STG_E_INVALIDPOINTER;
    // The sum cannot wrap, because m_position stays at or below kMaxSize (2^40) and cb has 32
    // bits.
    const ULONGLONG end = m_position + cb;
    if (end > kMaxSize)
        return STG_E_MEDIUMFULL;
    if (end > m_bytes.size())
        m_bytes.resize(static_cast<std::size_t>(end));
    if (cb > 0)
        std::memcpy(m_bytes.data() + m_position, buffer, cb);
    m_position = end;
    if (written)
        *written = cb;
    return S_OK;
}

HRESULT MemoryStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) {
    // Working in floating point keeps an extreme move from overflowing a 64-bit integer before the
    // range checks, and m_position changes only once they pass.
    long double base = 0;
    switch (origin) {
    case STREAM_SEEK_SET:
        break;
    case STREAM_SEEK_CUR:
        base = static_cast<long double>(m_position);
        break;
    case STREAM_SEEK_END:
        base = static_cast<long double>(m_bytes.size());
        break;
    default:
        return STG_E_INVALIDFUNCTION;
    }
    const long double target = base + static_cast<long double>(move.QuadPart);
    // Before the start is an error; past the end is allowed (a later Write fills the gap with zeros).
    if (target < 0)
        return STG_E_INVALIDFUNCTION;
    if (target > static_cast<long double>(kMaxSize))
        return STG_E_MEDIUMFULL;
    m_position = static_cast<ULONGLONG>(target);
    if (newPosition)
        newPosition->QuadPart = m_position;
    return S_OK;
}

HRESULT MemoryStream::SetSize(ULARGE_INTEGER newSize) {
    if (newSize.QuadPart > kMaxSize)
        return STG_E_MEDIUMFULL;
    // Shrinking drops the tail and growing adds zeros; m_position does not move, so it can end up
    // past the end.
    m_bytes.resize(static_cast<std::size_t>(newSize.QuadPart));
    return S_OK;
}

HRESULT MemoryStream::Stat(STATSTG* stat, DWORD statFlag) {
    if (!stat)
        return STG_E_INVALIDPOINTER;
    if (statFlag != STATFLAG_DEFAULT && statFlag != STATFLAG_NONAME)
        return STG_E_INVALIDFLAG;
    *stat = STATSTG{};
    // The name stays null under either flag, so the caller has none to free.
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = m_bytes.size();
    return S_OK;
}

HRESULT MemoryStream::Commit(DWORD) {
    return S_OK;
}

void* MemoryStream::QueryExtraInterface(REFIID riid) {
    // IStream derives from ISequentialStream but has its own iid, so the base interface's id needs
    // an answer here.
    if (riid == ISequentialStream::iid)
        return static_cast<ISequentialStream*>(this);
    return nullptr;
}

CComPtr<IStream> CreateMemoryStream() {
    return MakeComObject<MemoryStream>();
}

HRESULT CreateMemoryStreamOf(std::string_view bytes, CComPtr<IStream>& stream) {
    if (bytes.size() > std::numeric_limits<ULONG>::max())
        return E_OUTOFMEMORY;
    stream = CreateMemoryStream();
    if (!stream)
        return E_OUTOFMEMORY;
    ULONG written = 0;
    HRESULT hr = stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    if (FAILED(hr))
        return hr;
    ULARGE_INTEGER size{};
    size.QuadPart = written;
    if (FAILED(hr = stream->SetSize(size)))
        return hr;
    LARGE_INTEGER start{};
    return stream->Seek(start, STREAM_SEEK_SET, nullptr);
}

HRESULT ReadAllBytes(IStream* stream, std::string& bytes) {
    if (!stream)
        return E_POINTER;
    STATSTG stat;
    HRESULT hr = stream->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr))
        return hr;
    if (stat.cbSize.QuadPart > std::numeric_limits<ULONG>::max())
        return E_OUTOFMEMORY;
    hr = stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    if (FAILED(hr))
        return hr;
    std::string result(static_cast<std::size_t>(stat.cbSize.QuadPart), '\0');
    ULONG read = 0;
    hr = stream->Read(result.data(), static_cast<ULONG>(result.size()), &read);
    if (FAILED(hr))
        return hr;
    // A short read gives S_FALSE, which FAILED lets through, so the string is cut to the bytes
    // that arrived.
    result.resize(read);
    // The caller's string is replaced only here and keeps its contents on an earlier failure.
    bytes = std::move(result);
    return S_OK;
}

} // namespace com

HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL, LPSTREAM* stream) {
    if (!stream)
        return E_INVALIDARG;
    *stream = nullptr;
    if (hGlobal)
        return E_INVALIDARG;
    *stream = com::CreateMemoryStream().Detach();
    return S_OK;
}
