/*
 * Chooses between plain numbers and durations for a slider's text.
 */
#pragma once

namespace drovo {

enum class MarketsCreateWizardSliderItemType { simple, time };

} // namespace drovo
