/*
 * Checks the list, array and map classes, above all which positions and references stay usable
 * while a container changes. Lists and maps are walked with a POSITION that the GetNext, GetPrev
 * or GetNextAssoc call itself moves on, and that becomes null at the end. Because the move happens
 * before the caller handles the element, the current element can be removed during the walk.
 * Invalid indexes and positions throw CInvalidArgException in the accessors, while searches report
 * failure by null or false.
 */
#include "platform/mfc/Collections.h"
#include "platform/mfc/Exceptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<std::string> Contents(const CStringList& list) {
    std::vector<std::string> out;
    // There is no step in the loop header because GetNext advances pos.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.emplace_back(list.GetNext(pos).View());
    return out;
}

using Strings = std::vector<std::string>;

TEST(CStringListTest, RemovingWhileIteratingKeepsTheWalkGoing) {
    CStringList list;
    for (const char* s : {"keep1", "drop", "drop", "keep2", "drop"})
        list.AddTail(s);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // Saved because GetNext moves pos on. Removing current afterwards leaves pos pointing at
        // an element that still exists, even when two "drop" entries follow each other.
        const POSITION current = pos;
        if (list.GetNext(pos) == "drop")
            list.RemoveAt(current);
    }
    EXPECT_EQ(Contents(list), (Strings{"keep1", "keep2"}));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(CStringListTest, PositionsStayValidAcrossInsertions) {
    CStringList list;
    const POSITION b = list.AddTail("b");
    list.AddHead("a");
    list.InsertAfter(b, "d");
    list.InsertBefore(list.Find("d"), "c");
    // A null position stands for the outside of the list: InsertBefore then adds at the head and
    // InsertAfter at the tail.
    list.InsertBefore(nullptr, "head");
    list.InsertAfter(nullptr, "tail");
    EXPECT_EQ(list.GetAt(b), "b");
    EXPECT_EQ(Contents(list), (Strings{"head", "a", "b", "c", "d", "tail"}));
    EXPECT_EQ(list.GetAt(list.FindIndex(3)), "c");
    // Six elements have indexes 0 to 5, so 6 is the first without a position.
    EXPECT_EQ(list.FindIndex(6), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.GetHead(), "head");
    EXPECT_EQ(list.GetTail(), "tail");
}

TEST(CStringListTest, FindSearchesAfterAStartPosition) {
    CStringList list;
    for (const char* s : {"x", "y", "x"})
        list.AddTail(s);
    const POSITION first = list.Find("x");
    // The search begins after the given position, so passing the last hit finds the next one;
    // including it would return first again.
    const POSITION second = list.Find("x", first);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.Find("x", second), nullptr);
    EXPECT_EQ(list.Find("X"), nullptr) << "matching is exact";
}

TEST(CStringListTest, BackwardWalkAndHeadTailRemoval) {
    CStringList list;
    for (const char* s : {"1", "2", "3"})
        list.AddTail(s);
    Strings backwards;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backwards.emplace_back(list.GetPrev(pos).View());
    EXPECT_EQ(backwards, (Strings{"3", "2", "1"}));
    EXPECT_EQ(list.RemoveHead(), "1");
    EXPECT_EQ(list.RemoveTail(), "3");
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
    POSITION none = nullptr;
    EXPECT_THROW(list.GetNext(none), CInvalidArgException);
}

TEST(CStringListTest, AppendingAListToItself) {
    CStringList list;
    list.AddTail("a");
    list.AddTail("b");
    CStringList other;
    other.AddTail(&list);
    // The block goes in front with its order kept. Pushing its elements to the head one by one
    // would give "b", "a" first.
    other.AddHead(&list);
    EXPECT_EQ(Contents(other), (Strings{"a", "b", "a", "b"}));
}

TEST(CStringArrayTest, IndexingInsertionAndRemoval) {
    CStringArray array;
    EXPECT_EQ(array.GetUpperBound(), -1);
    EXPECT_EQ(array.Add("a"), 0);
    EXPECT_EQ(array.Add("c"), 1);
    array.InsertAt(1, "b");
    // An index equal to the size appends, here two copies, giving a, b, c, d, d.
    array.InsertAt(3, "d", 2);
    ASSERT_EQ(array.GetSize(), 5);
    EXPECT_EQ(array[1], "b");
    EXPECT_EQ(array.GetAt(4), "d");
    array.RemoveAt(3, 2);
    array.SetAt(0, "A");
    EXPECT_EQ(array.GetUpperBound(), 2);
    EXPECT_EQ(array[0], "A");
    array.SetSize(5);
    EXPECT_EQ(array[4], "");
    // Index 6 lies past the five elements, so the array grows to 7 and element 5 is filled in
    // between.
    array.SetAtGrow(6, "g");
    EXPECT_EQ(array.GetSize(), 7);
    // Making room moves the elements and may reallocate, so the value has to be copied before that
    // happens.
    array.InsertAt(0, array[6]); // the inserted value refers into the array
    EXPECT_EQ(array[0], "g");
    EXPECT_THROW(array.GetAt(8), CInvalidArgException);
    // The array now has 8 elements and two from index 7 would run past the end; the call throws
    // rather than clamping the count, unlike CString::Delete.
    EXPECT_THROW(array.RemoveAt(7, 2), CInvalidArgException);
    EXPECT_THROW(array.SetAt(-1, "x"), CInvalidArgException);
}

TEST(CMapStringToStringTest, OverwriteLookupAndRemoval) {
    CMapStringToString map;
    map.SetAt("WIDTH", "10");
    map.SetAt("width", "20"); // keys are compared exactly
    map["WIDTH"] = "30";      // overwrite through the subscript
    EXPECT_EQ(map.GetCount(), 2);
    CString value("unchanged");
    EXPECT_TRUE(map.Lookup("WIDTH", value));
    EXPECT_EQ(value, "30");
    value = "unchanged";
    EXPECT_FALSE(map.Lookup("Width", value));
    EXPECT_EQ(value, "unchanged");
    EXPECT_TRUE(map.RemoveKey("width"));
    EXPECT_FALSE(map.RemoveKey("width"));
    EXPECT_EQ(map["NEW"], "") << "the subscript adds an empty value";
    // "width" went and "NEW" came, so the count is 2 again.
    EXPECT_EQ(map.GetCount(), 2);
}

TEST(CMapStringToStringTest, IterationVisitsEveryKeyOnceAndToleratesRemovingTheCurrentOne) {
    CMapStringToString map;
    for (const char* k : {"b", "a", "d", "c"})
        map[k] = CString(k) + "!";
    Strings keys;
    POSITION pos = map.GetStartPosition();
    while (pos) {
        CString key;
        CString value;
        // pos already refers to the next entry on return, which is why removing key below does not
        // break the walk.
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(value, key + "!");
        keys.emplace_back(key.View());
        if (key == "b" || key == "c")
            map.RemoveKey(key);
    }
    // Keys were added as b, a, d, c but are visited in sorted order.
    EXPECT_EQ(keys, (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(map.GetCount(), 2);
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMapStringToPtrTest, StoresPointersWithoutOwningThem) {
    int a = 1;
    int b = 2;
    CMapStringToPtr map;
    map.SetAt("a", &a);
    // Replaces the pointer for "a"; both targets are local variables, so the map must not try to
    // delete either.
    map.SetAt("a", &b);
    void* found = nullptr;
    ASSERT_TRUE(map.Lookup("a", found));
    EXPECT_EQ(found, &b);
    // Null can mean an unknown key or a stored null pointer; Lookup tells the two apart by its
    // return value.
    EXPECT_EQ(map["missing"], nullptr);
}

TEST(CPtrListTest, HoldsRawPointersInOrder) {
    int a = 0;
    int b = 0;
    CPtrList list;
    list.AddTail(&a);
    list.AddHead(&b);
    // Both integers are 0, so the address alone tells them apart.
    EXPECT_EQ(list.GetHead(), &b);
    EXPECT_NE(list.Find(&a), nullptr);
    CDWordArray dwords;
    dwords.Add(7);
    EXPECT_EQ(dwords[0], 7u);
}

} // namespace
