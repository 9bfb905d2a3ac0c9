/*
 * Gives the root class a runtime record without a factory and an empty Serialize.
 */
#include "platform/base/CObject.h"

namespace {
const CRuntimeClass kObjectClass = {"CObject", 0xFFFF, nullptr};
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &kObjectClass;
}
void CObject::Serialize(CArchive&) {}
