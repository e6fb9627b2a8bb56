#pragma once
// Which markets a list shows.
namespace drovo {

enum class MarketsListType { current, scheduled, expired };

} // namespace drovo
