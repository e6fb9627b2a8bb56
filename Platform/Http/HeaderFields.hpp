#pragma once
// Header fields of a request or response: field names compare without regard
// to case, as HTTP requires; the spelling last set is the one kept and sent.
#include <map>
#include <optional>
#include <string>

#include "HttpExport.hpp"

namespace http {

struct HTTP_EXPORT CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

class HTTP_EXPORT HeaderFields {
public:
    using Storage = std::map<std::string, std::pair<std::string, std::string>, CaseInsensitiveLess>;

    HeaderFields() = default;
    HeaderFields(std::initializer_list<std::pair<std::string, std::string>> fields);

    // Setting a name already present replaces its value (and spelling).
    void set(const std::string& name, std::string value);
    // Appends to an existing value with ", " (repeated response fields).
    void append(const std::string& name, const std::string& value);
    void remove(const std::string& name);
    std::optional<std::string> value(const std::string& name) const;
    bool contains(const std::string& name) const { return fields_.count(name) != 0; }
    bool empty() const { return fields_.empty(); }
    std::size_t size() const { return fields_.size(); }

    // Name (as last spelled) to value.
    std::map<std::string, std::string> all() const;

    template <typename F>
    void forEach(F&& f) const {
        for (const auto& [key, entry] : fields_) f(entry.first, entry.second);
    }

    bool operator==(const HeaderFields& other) const { return all() == other.all(); }

private:
    Storage fields_;
};

} // namespace http
