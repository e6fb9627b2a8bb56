#pragma once
// The position inside a payload while it is decoded or encoded: object keys and array
// indices from the top. Kept as views so walking a big payload allocates nothing; the
// text form ("data.items[2].id") is only made when an error needs it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "FoundationExport.hpp"

namespace fnd::json {

class FOUNDATION_EXPORT CodingPath {
public:
    // The viewed key text must outlive its time on the path.
    void pushKey(std::string_view key) { parts_.push_back({key, 0, false}); }
    void pushIndex(std::size_t index) { parts_.push_back({{}, index, true}); }
    void pop() { parts_.pop_back(); }
    std::size_t depth() const { return parts_.size(); }
    void truncate(std::size_t depth) { parts_.resize(depth); }

    // "data.items[2].id"; empty at the top level.
    std::string text() const;

private:
    struct Component {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Component> parts_;
};

// Pushes one component for the lifetime of the guard.
class CodingPathGuard {
public:
    CodingPathGuard(CodingPath& path, std::string_view key) : path_(path) { path_.pushKey(key); }
    CodingPathGuard(CodingPath& path, std::size_t index) : path_(path) { path_.pushIndex(index); }
    ~CodingPathGuard() { path_.pop(); }
    CodingPathGuard(const CodingPathGuard&) = delete;
    CodingPathGuard& operator=(const CodingPathGuard&) = delete;

private:
    CodingPath& path_;
};

} // namespace fnd::json
