#pragma once
// Anything a drop-down lists: the text of its row and the identifier the
// current choice is compared with (exact text equality).
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT DropdownItem {
public:
    virtual ~DropdownItem() = default;
    virtual std::string title() const = 0;
    virtual std::string identifier() const = 0;
};

using DropdownItemPtr = std::shared_ptr<const DropdownItem>;

} // namespace drovo
