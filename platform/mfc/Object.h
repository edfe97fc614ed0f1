#pragma once
// CObject and run-time class information. A class that wants IsKindOf support
// puts DECLARE_DYNAMIC(CFoo) in its body and IMPLEMENT_DYNAMIC(CFoo, CBase) in its
// .cpp (DYNCREATE adds CreateObject for classes with a default constructor). The
// kind test itself is a dynamic_cast, so it is right for every class in between.

#include <memory>

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    // True when the object is of this class or derived from it.
    bool (*m_pfnIsInstance)(const CObject* object);
    // Null unless the class is DYNCREATE.
    std::unique_ptr<CObject> (*m_pfnCreateObject)();

    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // Null when the class cannot be created by name.
    std::unique_ptr<CObject> CreateObject() const;
};

namespace mfc::detail {
template <class T> bool IsInstance(const CObject* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}
template <class T> std::unique_ptr<CObject> Create() {
    return std::make_unique<T>();
}
} // namespace mfc::detail

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    const CRuntimeClass* GetRuntimeClass() const override {                                                  \
        return RUNTIME_CLASS(class_name);                                                                    \
    }

#define DECLARE_DYNCREATE(class_name) DECLARE_DYNAMIC(class_name)

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    const CRuntimeClass class_name::class##class_name = {#class_name, RUNTIME_CLASS(base_class_name),        \
                                                         &mfc::detail::IsInstance<class_name>, nullptr};

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    const CRuntimeClass class_name::class##class_name = {#class_name, RUNTIME_CLASS(base_class_name),        \
                                                         &mfc::detail::IsInstance<class_name>,               \
                                                         &mfc::detail::Create<class_name>};

// Root of the MFC-style classes: a virtual destructor and run-time class information.
class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    // True when this object is of class `rtc` or of a class derived from it.
    bool IsKindOf(const CRuntimeClass* rtc) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
