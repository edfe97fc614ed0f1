#pragma once
// Byte streams: ISequentialStream/IStream as far as used, and a growable memory
// stream (CreateStreamOnHGlobal with a null handle).

#include "platform/com/Unknown.h"

#include <string>
#include <string_view>

enum STREAM_SEEK : DWORD {
    STREAM_SEEK_SET = 0,
    STREAM_SEEK_CUR = 1,
    STREAM_SEEK_END = 2,
};

enum STATFLAG : DWORD {
    STATFLAG_DEFAULT = 0,
    STATFLAG_NONAME = 1,
};

enum STGTY : DWORD {
    STGTY_STORAGE = 1,
    STGTY_STREAM = 2,
};

struct STATSTG {
    LPOLESTR pwcsName = nullptr;
    DWORD type = 0;
    ULARGE_INTEGER cbSize{};
};

struct ISequentialStream : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{0C733A30-2A1C-11CE-ADE5-00AA0044773D}");
    // Reads up to cb bytes; *read (when given) tells how many. S_FALSE when fewer were read.
    virtual HRESULT Read(void* buffer, ULONG cb, ULONG* read) = 0;
    virtual HRESULT Write(const void* buffer, ULONG cb, ULONG* written) = 0;
};

struct IStream : ISequentialStream {
    static constexpr IID iid = com::GuidLiteral("{0000000C-0000-0000-C000-000000000046}");
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER newSize) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD statFlag) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
};
using LPSTREAM = IStream*;
inline constexpr IID IID_ISequentialStream = ISequentialStream::iid;
inline constexpr IID IID_IStream = IStream::iid;

// A new empty memory stream. Only a null hGlobal is supported (E_INVALIDARG otherwise);
// deleteOnRelease is accepted and has no effect: the stream owns its memory.
HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL deleteOnRelease, LPSTREAM* stream);

namespace com {

CComPtr<IStream> CreateMemoryStream();
// A new memory stream holding bytes, positioned at its start.
HRESULT CreateMemoryStreamOf(std::string_view bytes, CComPtr<IStream>& stream);
// The whole contents of a stream, read from its start; its position is left at the end.
HRESULT ReadAllBytes(IStream* stream, std::string& bytes);

} // namespace com
