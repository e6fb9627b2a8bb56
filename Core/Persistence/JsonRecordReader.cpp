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

bool JsonRecordReader::readRequired(std::string_view key, const std::function<bool(const fnd::Value&)>& decode) {
    if (!ok_) return false;
    CodingPathGuard guard(d_.path(), key);
    const fnd::Value* v = find(key);
    if (!v) return ok_ = d_.keyNotFound();
    if (v->isNull()) return ok_ = d_.valueNotFound();
    return ok_ = decode(*v);
}

bool JsonRecordReader::readOptional(std::string_view key, bool& present,
                                    const std::function<bool(const fnd::Value&)>& decode) {
    if (!ok_) return false;
    CodingPathGuard guard(d_.path(), key);
    const fnd::Value* v = find(key);
    present = v && !v->isNull();
    if (!present) return true;
    return ok_ = decode(*v);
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
template <typename T>
bool readPlain(const fnd::Value& v, odb::PropertyValue& out, fnd::json::Decoder& d) {
    T x{};
    if (!Coder<T>::decode(v, x, d)) return false;
    out = odb::PropertyValue(x);
    return true;
}
template <typename T>
bool readValues(const fnd::Value& v, odb::PropertyValue& out, fnd::json::Decoder& d) {
    std::vector<T> xs;
    if (!Coder<std::vector<T>>::decode(v, xs, d)) return false;
    out = odb::PropertyValue(xs);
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
} // namespace

JsonRecordReader& JsonRecordReader::plainFields(odb::Object& object, std::initializer_list<std::string_view> except) {
    const auto& properties = object.objectSchema().properties();
    for (std::size_t i = 0; i < properties.size() && ok_; ++i) {
        const auto& p = properties[i];
        if (std::find(except.begin(), except.end(), std::string_view(p.name)) != except.end()) continue;
        if (!odb::isPlain(p.type) && p.type != odb::PropertyType::valueList) continue;
        odb::PropertyValue value;
        readRequired(p.name, [&](const fnd::Value& v) {
            if (p.type != odb::PropertyType::valueList) return readByType(p.type, v, value, d_);
            switch (p.elementType) {
            case odb::PropertyType::integer: return readValues<std::int64_t>(v, value, d_);
            case odb::PropertyType::real: return readValues<double>(v, value, d_);
            case odb::PropertyType::text: return readValues<std::string>(v, value, d_);
            case odb::PropertyType::flag: return readValues<bool>(v, value, d_);
            default: return d_.dataCorrupted("unsupported list element type");
            }
        });
        if (ok_) object.set(i, std::move(value));
    }
    return *this;
}

fnd::Result<fnd::Value> parseJson(std::string_view text) {
    auto parsed = fnd::json::parse(text);
    if (parsed.isFailure()) return fnd::json::decodingErrorFromParse(parsed.error());
    return parsed.value();
}

} // namespace drovo
