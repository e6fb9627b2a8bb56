/*
 * Gives three levels of availability for a wizard cell, `enabled` being the header model's
 * default.
 */
#pragma once

namespace drovo {

enum class MarketsCreateWizardCellAvailability { enabled, disabled, partiallyEnabled };

} // namespace drovo
