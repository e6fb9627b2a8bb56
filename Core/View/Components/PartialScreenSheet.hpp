#pragma once
// A presented screen that covers only part of the screen (the bottom sheet):
// what shows over the whole screen, as a toast, goes behind it on the
// presenter instead. The kit tells such screens apart by this base.
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT PartialScreenSheet {
public:
    virtual ~PartialScreenSheet() = default;
};

} // namespace drovo
