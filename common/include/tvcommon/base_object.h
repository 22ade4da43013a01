// The root of the utility classes: every object that a container releases is deleted
// through this virtual destructor.
#pragma once

namespace tvcommon {

class CBaseObject {
public:
    CBaseObject() = default;
    CBaseObject(const CBaseObject &) = default;
    CBaseObject &operator=(const CBaseObject &) = default;
    virtual ~CBaseObject() = default;
};

} // namespace tvcommon
