#pragma once
// The direction of a sorted list.
namespace drovo {

enum class SortOrder { ascending, descending };

} // namespace drovo
