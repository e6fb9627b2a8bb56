#pragma once
// The plain drop-down entry: a title and an identifier, returned as they are.
#include <string>

#include "Core/View/Components/Forms/DropdownItem.hpp"

namespace drovo {

class CORE_EXPORT DropDownElement : public DropdownItem {
public:
    DropDownElement(std::string title, std::string identifier) : title_(std::move(title)), identifier_(std::move(identifier)) {}
    std::string title() const override { return title_; }
    std::string identifier() const override { return identifier_; }
    bool operator==(const DropDownElement& other) const { return title_ == other.title_ && identifier_ == other.identifier_; }

private:
    std::string title_;
    std::string identifier_;
};

} // namespace drovo
