/*
 * Registers the offer screen's layout, then supplies four images and one colour by name where a
 * lookup finds none, so an entry that already exists keeps its look.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidResources.hpp"

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferController.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerMarketsPlaySealedBidResources() {
    MarketsPlaySealedBidOfferController::registerLayout();
    // Each name is tested on its own, so one image that is present does not keep the other three
    // from being registered.
    for (const char* name : {"markets_play_sealed_bid_running_envelope", "markets_play_sealed_bid_scheduled_envelope",
                             "markets_play_add_offer_icon", "markets_play_delete"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    // The scheduled rounds' indicator, when the probable line-ups have not registered it.
    if (!ui::Color::lookup("starterLow"))
        ui::Color::registerNamed("starterLow", ui::RGBA{0x8A / 255.0, 0x94 / 255.0, 0xA6 / 255.0, 1},
                                 ui::RGBA{0xA5 / 255.0, 0xAE / 255.0, 0xBD / 255.0, 1});
}

} // namespace drovo
