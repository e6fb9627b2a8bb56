#pragma once
// Internal: the stored form of a packed value list or set (Property::packed),
// one blob in the owner's row.
//
// An empty list is an empty blob. Otherwise a format byte (1) and then each
// element as a tag and its payload: integers and whole doubles as zigzag
// varints, other doubles and dates as their 8 bytes, texts and bytes as a
// varint length and their bytes, booleans and nulls as the tag alone. The
// form is canonical (one value, one encoding), so two lists are equal
// exactly when their blobs are, and SQL's `IS NOT` compares them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/ObjectStore/PropertyValue.hpp"

namespace odb::detail {

// Appends the stored form of `list` to `out` (which it clears first).
void packValues(const PropertyValue::List& list, std::string& out);
// The list a blob holds; what follows an unreadable element is dropped.
PropertyValue::List unpackValues(const void* data, std::size_t size);

} // namespace odb::detail
