// The root of the serializable classes: a runtime-class record and the
// virtual operations every MFC object has.
#pragma once

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    unsigned m_wSchema;
    CObject* (*m_pfnCreateObject)();
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    // The two diagnostic operations, empty: no caller, but they keep the
    // virtual operations in the order the bar file's classes have.
    virtual void AssertValid() const {}
    virtual void Dump() const {}

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Declares and defines the runtime class of a serializable class, with its schema.
#define DECLARE_SERIAL(ClassName)                                                                  \
public:                                                                                            \
    static const CRuntimeClass kRuntimeClass;                                                      \
    static CObject* CreateObject();                                                                \
    const CRuntimeClass* GetRuntimeClass() const override {                                        \
        return &kRuntimeClass;                                                                     \
    }

#define IMPLEMENT_SERIAL(ClassName, schema)                                                        \
    CObject* ClassName::CreateObject() {                                                           \
        return new ClassName; /* NOLINT(bugprone-macro-parentheses): a type, not a value */        \
    }                                                                                              \
    const CRuntimeClass ClassName::kRuntimeClass = {#ClassName, schema, &ClassName::CreateObject};

// Declares and defines the runtime class of a class that can be created from
// its runtime-class record but is not serialized (schema 0xFFFF): the same
// declaration as a serializable class's.
#define DECLARE_DYNCREATE(ClassName) DECLARE_SERIAL(ClassName)
#define IMPLEMENT_DYNCREATE(ClassName) IMPLEMENT_SERIAL(ClassName, 0xFFFF)
