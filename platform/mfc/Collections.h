#pragma once
// The MFC collections: lists iterated by POSITION, arrays indexed by INT_PTR and
// maps with exact (case-sensitive) keys.
//
// POSITION is an opaque, stable handle to a list node or map entry. It stays valid
// until that node or entry is removed, whatever else is added or removed, so the
// usual "save the position, GetNext, then RemoveAt the saved one" loop is safe.
// Map iteration (GetStartPosition/GetNextAssoc) visits keys in ascending byte order;
// removing the entry just returned by GetNextAssoc is allowed.
// Index and position errors raise CInvalidArgException instead of corrupting memory.

#include "platform/com/WinTypes.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Object.h"

#include <list>
#include <map>
#include <vector>

// Base of every list node and map entry; POSITION points at one. The name is MFC's,
// so that headers which only pass positions around can declare it themselves.
struct __POSITION {};
using POSITION = __POSITION*;

#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

namespace mfc {

[[noreturn]] void ThrowInvalidCollectionArgument();

// A doubly linked list of values with MFC's POSITION interface.
template <class T, class ArgT = const T&> class TypedList : public CObject {
    struct Node : __POSITION {
        T value;
        typename std::list<Node>::iterator self;
        explicit Node(ArgT v) : value(v) {}
    };

public:
    TypedList() = default;
    TypedList(const TypedList&) = delete;
    TypedList& operator=(const TypedList&) = delete;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_nodes.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_nodes.empty(); }

    T& GetHead() { return Front().value; }
    const T& GetHead() const { return const_cast<TypedList*>(this)->Front().value; }
    T& GetTail() { return Back().value; }
    const T& GetTail() const { return const_cast<TypedList*>(this)->Back().value; }

    POSITION AddHead(ArgT value) { return Emplace(m_nodes.begin(), value); }
    POSITION AddTail(ArgT value) { return Emplace(m_nodes.end(), value); }
    void AddTail(const TypedList* other) {
        if (!other)
            return;
        for (const Node& n : other->m_nodes)
            AddTail(n.value);
    }
    void AddHead(const TypedList* other) {
        if (!other)
            return;
        for (auto it = other->m_nodes.rbegin(); it != other->m_nodes.rend(); ++it)
            AddHead(it->value);
    }
    T RemoveHead() {
        T value = Front().value;
        m_nodes.pop_front();
        return value;
    }
    T RemoveTail() {
        T value = Back().value;
        m_nodes.pop_back();
        return value;
    }
    void RemoveAll() { m_nodes.clear(); }

    POSITION GetHeadPosition() const { return m_nodes.empty() ? nullptr : ToPos(m_nodes.front()); }
    POSITION GetTailPosition() const { return m_nodes.empty() ? nullptr : ToPos(m_nodes.back()); }
    // Returns the value at pos and moves pos to the next node (null after the tail).
    T& GetNext(POSITION& pos) {
        Node& n = FromPos(pos);
        auto next = std::next(n.self);
        pos = next == m_nodes.end() ? nullptr : ToPos(*next);
        return n.value;
    }
    const T& GetNext(POSITION& pos) const { return const_cast<TypedList*>(this)->GetNext(pos); }
    T& GetPrev(POSITION& pos) {
        Node& n = FromPos(pos);
        pos = n.self == m_nodes.begin() ? nullptr : ToPos(*std::prev(n.self));
        return n.value;
    }
    const T& GetPrev(POSITION& pos) const { return const_cast<TypedList*>(this)->GetPrev(pos); }
    T& GetAt(POSITION pos) { return FromPos(pos).value; }
    const T& GetAt(POSITION pos) const { return const_cast<TypedList*>(this)->FromPos(pos).value; }
    void SetAt(POSITION pos, ArgT value) { FromPos(pos).value = value; }
    void RemoveAt(POSITION pos) { m_nodes.erase(FromPos(pos).self); }
    POSITION InsertBefore(POSITION pos, ArgT value) {
        if (!pos)
            return AddHead(value);
        return Emplace(FromPos(pos).self, value);
    }
    POSITION InsertAfter(POSITION pos, ArgT value) {
        if (!pos)
            return AddTail(value);
        return Emplace(std::next(FromPos(pos).self), value);
    }
    // The node at a 0-based index, or null.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= GetCount())
            return nullptr;
        auto it = m_nodes.begin();
        std::advance(it, index);
        return ToPos(*it);
    }
    // The first node after startAfter (or from the head) whose value equals value, or null.
    POSITION Find(ArgT value, POSITION startAfter = nullptr) const {
        auto it = m_nodes.begin();
        if (startAfter)
            it = std::next(const_cast<TypedList*>(this)->FromPos(startAfter).self);
        for (; it != m_nodes.end(); ++it) {
            if (it->value == value)
                return ToPos(*it);
        }
        return nullptr;
    }

private:
    using Iterator = typename std::list<Node>::iterator;

    POSITION Emplace(Iterator where, ArgT value) {
        auto it = m_nodes.emplace(where, value);
        it->self = it;
        return ToPos(*it);
    }
    static POSITION ToPos(const Node& n) { return const_cast<Node*>(&n); }
    Node& FromPos(POSITION pos) {
        if (!pos || pos == BEFORE_START_POSITION)
            ThrowInvalidCollectionArgument();
        return *static_cast<Node*>(pos);
    }
    Node& Front() {
        if (m_nodes.empty())
            ThrowInvalidCollectionArgument();
        return m_nodes.front();
    }
    Node& Back() {
        if (m_nodes.empty())
            ThrowInvalidCollectionArgument();
        return m_nodes.back();
    }

    std::list<Node> m_nodes;
};

// A growable array with MFC's interface.
template <class T, class ArgT = const T&> class TypedArray : public CObject {
public:
    TypedArray() = default;
    TypedArray(const TypedArray&) = delete;
    TypedArray& operator=(const TypedArray&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_items.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // growBy is accepted for compatibility; storage grows as needed.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        if (newSize < 0)
            ThrowInvalidCollectionArgument();
        m_items.resize(static_cast<std::size_t>(newSize));
    }
    void RemoveAll() { m_items.clear(); }
    void FreeExtra() { m_items.shrink_to_fit(); }

    T& GetAt(INT_PTR index) { return m_items[Checked(index)]; }
    const T& GetAt(INT_PTR index) const { return m_items[Checked(index)]; }
    T& ElementAt(INT_PTR index) { return GetAt(index); }
    T& operator[](INT_PTR index) { return GetAt(index); }
    const T& operator[](INT_PTR index) const { return GetAt(index); }
    void SetAt(INT_PTR index, ArgT value) { m_items[Checked(index)] = value; }
    // Grows the array when index is past the end.
    void SetAtGrow(INT_PTR index, ArgT value) {
        if (index < 0)
            ThrowInvalidCollectionArgument();
        if (index >= GetSize())
            m_items.resize(static_cast<std::size_t>(index) + 1);
        m_items[static_cast<std::size_t>(index)] = value;
    }
    INT_PTR Add(ArgT value) {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    INT_PTR Append(const TypedArray& other) {
        const INT_PTR first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const TypedArray& other) {
        if (this != &other)
            m_items = other.m_items;
    }
    // Inserts count copies at index (which may be the size, or beyond: the array grows).
    void InsertAt(INT_PTR index, ArgT value, INT_PTR count = 1) {
        if (index < 0 || count < 0)
            ThrowInvalidCollectionArgument();
        if (index > GetSize())
            m_items.resize(static_cast<std::size_t>(index));
        T copy = value; // value may refer into the array
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), copy);
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (index < 0 || count < 0 || index + count > GetSize())
            ThrowInvalidCollectionArgument();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    T* GetData() { return m_items.data(); }
    const T* GetData() const { return m_items.data(); }

private:
    std::size_t Checked(INT_PTR index) const {
        if (index < 0 || index >= GetSize())
            ThrowInvalidCollectionArgument();
        return static_cast<std::size_t>(index);
    }

    std::vector<T> m_items;
};

// A map from CString keys (compared exactly) with MFC's interface.
template <class V, class ArgV = const V&> class StringKeyMap : public CObject {
    struct Entry : __POSITION {
        CString key;
        V value{};
    };

public:
    StringKeyMap() = default;
    StringKeyMap(const StringKeyMap&) = delete;
    StringKeyMap& operator=(const StringKeyMap&) = delete;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_entries.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_entries.empty(); }

    // FALSE (and value unchanged) when the key is absent.
    BOOL Lookup(LPCTSTR key, V& value) const {
        auto it = m_entries.find(std::string_view(key ? key : ""));
        if (it == m_entries.end())
            return FALSE;
        value = it->second.value;
        return TRUE;
    }
    // Adds the key or replaces its value.
    void SetAt(LPCTSTR key, ArgV value) { (*this)[key] = value; }
    // The value of key, added as a default value when absent.
    V& operator[](LPCTSTR key) {
        const std::string_view k(key ? key : "");
        auto it = m_entries.find(k);
        if (it == m_entries.end()) {
            it = m_entries.emplace(CString(k), Entry{}).first;
            it->second.key = it->first;
        }
        return it->second.value;
    }
    BOOL RemoveKey(LPCTSTR key) {
        auto it = m_entries.find(std::string_view(key ? key : ""));
        if (it == m_entries.end())
            return FALSE;
        m_entries.erase(it);
        return TRUE;
    }
    void RemoveAll() { m_entries.clear(); }

    POSITION GetStartPosition() const {
        return m_entries.empty() ? nullptr : ToPos(m_entries.begin()->second);
    }
    // Stores the entry at pos and moves pos to the next one (null after the last).
    void GetNextAssoc(POSITION& pos, CString& key, V& value) const {
        if (!pos || pos == BEFORE_START_POSITION)
            ThrowInvalidCollectionArgument();
        const Entry& e = *static_cast<const Entry*>(pos);
        auto next = m_entries.upper_bound(e.key.View());
        key = e.key;
        value = e.value;
        pos = next == m_entries.end() ? nullptr : ToPos(next->second);
    }

private:
    struct Less {
        using is_transparent = void;
        bool operator()(const CString& a, const CString& b) const { return a.View() < b.View(); }
        bool operator()(const CString& a, std::string_view b) const { return a.View() < b; }
        bool operator()(std::string_view a, const CString& b) const { return a < b.View(); }
    };
    static POSITION ToPos(const Entry& e) { return const_cast<Entry*>(&e); }

    std::map<CString, Entry, Less> m_entries;
};

} // namespace mfc

class CStringList : public mfc::TypedList<CString, LPCTSTR> {
    DECLARE_DYNAMIC(CStringList)
};

class CPtrList : public mfc::TypedList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
};

class CObList : public mfc::TypedList<CObject*, CObject*> {
    DECLARE_DYNAMIC(CObList)
};

class CStringArray : public mfc::TypedArray<CString, LPCTSTR> {
    DECLARE_DYNAMIC(CStringArray)
};

class CPtrArray : public mfc::TypedArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
};

class CDWordArray : public mfc::TypedArray<DWORD, DWORD> {
    DECLARE_DYNAMIC(CDWordArray)
};

class CUIntArray : public mfc::TypedArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
};

class CWordArray : public mfc::TypedArray<WORD, WORD> {
    DECLARE_DYNAMIC(CWordArray)
};

class CByteArray : public mfc::TypedArray<BYTE, BYTE> {
    DECLARE_DYNAMIC(CByteArray)
};

class CMapStringToString : public mfc::StringKeyMap<CString, LPCTSTR> {
    DECLARE_DYNAMIC(CMapStringToString)
};

class CMapStringToPtr : public mfc::StringKeyMap<void*, void*> {
    DECLARE_DYNAMIC(CMapStringToPtr)
};

class CMapStringToOb : public mfc::StringKeyMap<CObject*, CObject*> {
    DECLARE_DYNAMIC(CMapStringToOb)
};
