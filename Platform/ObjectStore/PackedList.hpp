#pragma once
// A packed value list (Property::packed) built straight in its stored form,
// element by element. Decoders of long lists of numbers give it to a new
// object (Object::setPackedList): no value is made per element, and a write
// binds the form as it is. Reading the property answers the list it holds.
#include <cstddef>
#include <cstdint>

#include "ObjectStoreExport.hpp"
#include "Platform/ObjectStore/PropertyValue.hpp"

namespace odb {

class OBJECTSTORE_EXPORT PackedList {
public:
    // Room for `expected` numbers is made on the first append.
    explicit PackedList(std::size_t expected = 0) : expected_(expected) {}
    void append(std::int64_t value) { append(&value, 1); }
    // As a double list holds it (a whole number takes the short form).
    void append(double value) { append(&value, 1); }
    // Many at once: a decoder's batch costs one call and one check for room.
    void append(const std::int64_t* values, std::size_t count);
    void append(const double* values, std::size_t count);
    std::size_t size() const { return count_; }
    // The stored form, exactly what packing the same list gives (empty for none).
    Bytes take() &&;

private:
    // Room for `count` more numbers at their widest.
    std::uint8_t* room(std::size_t count);
    Bytes bytes_;
    std::size_t used_ = 0;
    std::size_t count_ = 0;
    std::size_t expected_ = 0;
};

} // namespace odb
