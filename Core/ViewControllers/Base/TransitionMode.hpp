#pragma once
// Whether a custom transition presents or dismisses.
namespace drovo {

enum class TransitionMode { present, dismiss };

} // namespace drovo
