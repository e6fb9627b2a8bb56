#include "Core/Persistence/JsonRecordReader.hpp"

#include <algorithm>

#include "Platform/Foundation/JsonError.hpp"
#include "Platform/Foundation/JsonParser.hpp"

namespace drovo {

using fnd::json::Coder;
using fnd::json::CodingPathGuard;

JsonRecordReader::JsonRecordReader(const fnd::Value& value, fnd::json::Decoder& decoder) : d_(decoder) {
    object_ = value.asObject();
    if (!object_) ok_ = d_.typeMismatch("an object", value);
}

const fnd::Value* JsonRecordReader::find(std::string_view key) const {
    if (!object_) return nullptr;
    auto it = object_->find(std::string(key));
    return it == object_->end() ? nullptr : &it->second;
}

const fnd::Value* JsonRecordReader::requiredValue(std::string_view key) {
    const fnd::Value* v = find(key);
    if (!v) ok_ = d_.keyNotFound();
    else if (v->isNull()) ok_ = d_.valueNotFound();
    else return v;
    return nullptr;
}

JsonRecordReader& JsonRecordReader::custom(std::string_view key, bool required,
                                           const std::function<bool(const fnd::Value&)>& decode) {
    bool present = true;
    if (required) readRequired(key, decode);
    else readOptional(key, present, decode);
    return *this;
}

bool JsonRecordReader::decodeArray(const fnd::Value& value, const std::function<bool(const fnd::Value&)>& element) {
    return decodeRecordArray(value, d_, element);
}

bool decodeRecordArray(const fnd::Value& value, fnd::json::Decoder& d,
                       const std::function<bool(const fnd::Value&)>& element) {
    const auto* array = value.asArray();
    if (!array) return d.typeMismatch("an array", value);
    for (std::size_t i = 0; i < array->size(); ++i) {
        CodingPathGuard guard(d.path(), i);
        if (!element((*array)[i])) return false;
    }
    return true;
}

namespace {
// One plain JSON value as the property value of a type. A value already of the
// stored type is taken as it is; anything else goes through the type's coder,
// which converts what it may (an integral number into an integer) and reports
// the error otherwise, so both paths accept and refuse the same values.
template <typename T>
bool readPlain(const fnd::Value& v, odb::PropertyValue& out, fnd::json::Decoder& d) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* s = v.asString()) {
            out = odb::PropertyValue(*s);
            return true;
        }
    } else if constexpr (std::is_same_v<T, double>) {
        if (const auto* x = std::get_if<double>(&v.storage())) {
            out = odb::PropertyValue(*x);
            return true;
        }
    } else {
        if (const auto* x = std::get_if<T>(&v.storage())) {
            out = odb::PropertyValue(*x);
            return true;
        }
    }
    T x{};
    if (!Coder<T>::decode(v, x, d)) return false;
    out = odb::PropertyValue(std::move(x));
    return true;
}

bool readByType(odb::PropertyType type, const fnd::Value& v, odb::PropertyValue& out, fnd::json::Decoder& d) {
    switch (type) {
    case odb::PropertyType::flag: return readPlain<bool>(v, out, d);
    case odb::PropertyType::integer: return readPlain<std::int64_t>(v, out, d);
    case odb::PropertyType::real: return readPlain<double>(v, out, d);
    case odb::PropertyType::text: return readPlain<std::string>(v, out, d);
    default: return d.dataCorrupted("unsupported property type");
    }
}

// A JSON array straight into the stored list form, one pass, no intermediate
// vector; an element's error names its index.
bool readValues(odb::PropertyType element, const fnd::Value& v, odb::PropertyValue& out, fnd::json::Decoder& d) {
    if (!odb::isPlain(element) || element == odb::PropertyType::date || element == odb::PropertyType::bytes)
        return d.dataCorrupted("unsupported list element type");
    const auto* array = v.asArray();
    if (!array) return d.typeMismatch("an array", v);
    odb::PropertyValue::List items(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        fnd::json::CodingPathGuard guard(d.path(), i);
        if (!readByType(element, (*array)[i], items[i], d)) return false;
    }
    out = odb::PropertyValue(std::move(items));
    return true;
}
} // namespace

JsonRecordReader& JsonRecordReader::plainFields(odb::Object& object, std::initializer_list<std::string_view> except) {
    const auto& properties = object.objectSchema().properties();
    for (std::size_t i = 0; i < properties.size() && ok_; ++i) {
        const auto& p = properties[i];
        if (std::find(except.begin(), except.end(), std::string_view(p.name)) != except.end()) continue;
        if (!odb::isPlain(p.type) && p.type != odb::PropertyType::valueList) continue;
        odb::PropertyValue value;
        readRequired(p.name, [&](const fnd::Value& v) {
            return p.type == odb::PropertyType::valueList ? readValues(p.elementType, v, value, d_)
                                                          : readByType(p.type, v, value, d_);
        });
        if (ok_) object.set(i, std::move(value));
    }
    return *this;
}

fnd::Result<fnd::Value> parseJson(std::string_view text) {
    auto parsed = fnd::json::parse(text);
    if (parsed.isFailure()) return fnd::json::decodingErrorFromParse(parsed.error());
    return std::move(parsed).value();  // a big payload's tree is moved, not copied
}

} // namespace drovo
