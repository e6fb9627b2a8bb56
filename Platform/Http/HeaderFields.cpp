#include "Platform/Http/HeaderFields.hpp"

#include <algorithm>

namespace http {
namespace header_fields_detail {
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace header_fields_detail

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    using namespace header_fields_detail;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

HeaderFields::HeaderFields(std::initializer_list<std::pair<std::string, std::string>> fields) {
    for (const auto& [name, value] : fields) set(name, value);
}

void HeaderFields::set(const std::string& name, std::string value) {
    fields_.erase(name);
    fields_.emplace(name, std::make_pair(name, std::move(value)));
}

void HeaderFields::append(const std::string& name, const std::string& value) {
    auto it = fields_.find(name);
    if (it == fields_.end()) {
        fields_.emplace(name, std::make_pair(name, value));
    } else {
        it->second.second += ", ";
        it->second.second += value;
    }
}

void HeaderFields::remove(const std::string& name) { fields_.erase(name); }

std::optional<std::string> HeaderFields::value(const std::string& name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return it->second.second;
}

std::map<std::string, std::string> HeaderFields::all() const {
    std::map<std::string, std::string> out;
    for (const auto& [key, entry] : fields_) out.emplace(entry.first, entry.second);
    return out;
}

} // namespace http
