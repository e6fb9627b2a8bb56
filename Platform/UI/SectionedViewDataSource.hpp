#pragma once
// What table and collection views ask of a data source that holds models:
// the model at a position, for the model-selected streams.
#include <any>

#include "Platform/UI/IndexPath.hpp"

namespace ui {

class SectionedViewDataSource {
public:
    virtual ~SectionedViewDataSource() = default;
    // Empty when there is no model at that position.
    virtual std::any modelAt(IndexPath indexPath) const = 0;
};

} // namespace ui
