#pragma once
// How an animated data source shows one emission: as a batch of changes or
// as a full reload.
namespace ui {

enum class ViewTransition { animated, reload };

} // namespace ui
