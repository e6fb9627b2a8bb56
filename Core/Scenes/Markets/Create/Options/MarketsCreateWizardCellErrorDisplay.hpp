#pragma once

namespace drovo {

// When an item's error text reaches its cell: at once, never, once its page
// was left forward without success, or never while still holding the page.
enum class MarketsCreateWizardCellErrorDisplay { always, never, afterNext, disableNext };

} // namespace drovo
