#pragma once

// An object a component server lists (a package, a component, a method), and
// a list of them, which owns its objects.

#include "platform/mfc/CString.h"

#include <memory>
#include <vector>

class CKovrinObject {
public:
    explicit CKovrinObject(const CString& name) : m_strName(name) {}
    virtual ~CKovrinObject() = default;

    CString GetName() const { return m_strName; }

private:
    CString m_strName;
};

class CKovrinObjectList {
public:
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    CKovrinObject* GetAt(int index) const { return m_objects.at(static_cast<std::size_t>(index)).get(); }
    void Add(std::unique_ptr<CKovrinObject> object) { m_objects.push_back(std::move(object)); }
    void RemoveAll() { m_objects.clear(); }

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    std::vector<std::unique_ptr<CKovrinObject>> m_objects;
};
