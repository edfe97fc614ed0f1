/*
 * Exercises IStream objects held in memory, made by CreateStreamOnHGlobal, CreateMemoryStream or
 * CreateMemoryStreamOf. Read, Write and Seek share one position per stream, so the order of calls
 * within a test decides what each later check sees. The helpers observe a stream through its COM
 * interface: Position and Size leave it where it was, while ReadRest moves it forward.
 */
#include "platform/com/MemoryStream.h"

#include <gtest/gtest.h>
#include <string>

namespace {

ULONGLONG Position(IStream* s) {
    ULARGE_INTEGER pos{};
    // A move of zero from the current position changes nothing but still reports where the stream
    // stands.
    EXPECT_EQ(s->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &pos), S_OK);
    return pos.QuadPart;
}

ULONGLONG Size(IStream* s) {
    STATSTG stat;
    // STATFLAG_NONAME asks for no name, so there is no allocated string to free afterwards.
    EXPECT_EQ(s->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.type, static_cast<DWORD>(STGTY_STREAM));
    return stat.cbSize.QuadPart;
}

std::string ReadRest(IStream* s) {
    // At most 64 bytes come back, so test contents must stay below that.
    char buffer[64];
    ULONG read = 0;
    s->Read(buffer, sizeof buffer, &read);
    return std::string(buffer, read);
}

TEST(MemoryStreamTest, WriteSeekReadAndStat) {
    CComPtr<IStream> s;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &s), S_OK);
    ULONG written = 0;
    ASSERT_EQ(s->Write("hello world", 11, &written), S_OK);
    EXPECT_EQ(written, 11u);
    EXPECT_EQ(Size(s), 11u);
    EXPECT_EQ(Position(s), 11u);
    EXPECT_EQ(ReadRest(s), "") << "reading at the end gives nothing";

    // Five back from the end of 11 bytes is offset 6, the "w".
    ASSERT_EQ(s->Seek(LARGE_INTEGER{-5}, STREAM_SEEK_END, nullptr), S_OK);
    EXPECT_EQ(ReadRest(s), "world");
    ASSERT_EQ(s->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(s->Write("J", 1, nullptr), S_OK); // overwrite in place
    // Writing "J" left the position at 1; one step back makes the read cover the whole text.
    ASSERT_EQ(s->Seek(LARGE_INTEGER{-1}, STREAM_SEEK_CUR, nullptr), S_OK);
    EXPECT_EQ(ReadRest(s), "Jello world");

    char small[4];
    ULONG read = 99;
    // Offset 9 of 11 leaves two bytes for a buffer of four.
    ASSERT_EQ(s->Seek(LARGE_INTEGER{9}, STREAM_SEEK_SET, nullptr), S_OK);
    EXPECT_EQ(s->Read(small, sizeof small, &read), S_FALSE) << "a short read says so";
    EXPECT_EQ(read, 2u);
}

TEST(MemoryStreamTest, SetSizeTruncatesAndExtendsWithZeros) {
    CComPtr<IStream> s = com::CreateMemoryStream();
    ASSERT_EQ(s->Write("abcdef", 6, nullptr), S_OK);
    ASSERT_EQ(s->SetSize(ULARGE_INTEGER{3}), S_OK);
    EXPECT_EQ(Size(s), 3u);
    EXPECT_EQ(Position(s), 6u) << "the position is not moved by SetSize";
    EXPECT_EQ(ReadRest(s), "");
    // Growing again must give two zeros, not the old "de" that the truncation cut off.
    ASSERT_EQ(s->SetSize(ULARGE_INTEGER{5}), S_OK);
    std::string all;
    ASSERT_EQ(com::ReadAllBytes(s, all), S_OK);
    EXPECT_EQ(all, std::string("abc\0\0", 5));

    // Writing past the end fills the gap with zeros.
    ASSERT_EQ(s->Seek(LARGE_INTEGER{7}, STREAM_SEEK_SET, nullptr), S_OK);
    // The size was 5, so bytes 5 and 6 become zeros, "Z" lands at 7 and the size becomes 8.
    ASSERT_EQ(s->Write("Z", 1, nullptr), S_OK);
    ASSERT_EQ(com::ReadAllBytes(s, all), S_OK);
    EXPECT_EQ(all, std::string("abc\0\0\0\0Z", 8));
}

TEST(MemoryStreamTest, StreamOfBytesStartsAtItsStart) {
    const std::string bytes("page\0text", 9);
    CComPtr<IStream> s;
    ASSERT_EQ(com::CreateMemoryStreamOf(bytes, s), S_OK);
    EXPECT_EQ(Position(s), 0u);
    EXPECT_EQ(Size(s), 9u);
    EXPECT_EQ(ReadRest(s), bytes);
    ASSERT_EQ(com::CreateMemoryStreamOf("", s), S_OK);
    EXPECT_EQ(Size(s), 0u);
}

TEST(MemoryStreamTest, RejectsBadArguments) {
    CComPtr<IStream> s = com::CreateMemoryStream();
    ULARGE_INTEGER pos{42};
    EXPECT_EQ(s->Seek(LARGE_INTEGER{-1}, STREAM_SEEK_SET, &pos), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(pos.QuadPart, 42u) << "a failed seek reports nothing";
    EXPECT_EQ(s->Seek(LARGE_INTEGER{0}, 9, nullptr), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(s->SetSize(ULARGE_INTEGER{~0ull}), STG_E_MEDIUMFULL);
    EXPECT_EQ(s->Write(nullptr, 3, nullptr), STG_E_INVALIDPOINTER);
    EXPECT_EQ(s->Stat(nullptr, STATFLAG_DEFAULT), STG_E_INVALIDPOINTER);
    int handle = 0;
    // A non-null start value shows that the failing call clears its output.
    LPSTREAM out = reinterpret_cast<LPSTREAM>(1);
    EXPECT_EQ(CreateStreamOnHGlobal(&handle, TRUE, &out), E_INVALIDARG);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(s.As<ISequentialStream>());
}

} // namespace
