#pragma once
// A set of formation codes that iterates in first-insertion order and compares
// as a set (order does not matter for equality or hash).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT TacticSet {
public:
    TacticSet() = default;
    TacticSet(std::initializer_list<std::string> codes);
    explicit TacticSet(const std::vector<std::string>& codes);

    // Adds the code unless present; answers whether it was added.
    bool insert(std::string code);
    bool contains(std::string_view code) const;
    std::size_t size() const { return codes_.size(); }
    bool empty() const { return codes_.empty(); }
    auto begin() const { return codes_.begin(); }
    auto end() const { return codes_.end(); }
    const std::vector<std::string>& values() const { return codes_; }

    bool operator==(const TacticSet& other) const;
    // Sum of the element hashes, as sets hash.
    std::int32_t hashCode() const;
    std::string toString() const;

private:
    std::vector<std::string> codes_;
};

} // namespace tresk
