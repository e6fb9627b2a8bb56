/*
 * Registers the layouts of the sheet and its menu, then makes sure each icon and picture they name
 * can be found. Both controllers' layouts come first, then the image names are walked one by one.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionResources.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMatchCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionSectionsUseCases.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerMatchDetailSelectionResources() {
    MatchDetailSelectionController::registerLayout();
    MatchDetailSelectionMenuController::registerLayout();
    // Only names that do not resolve yet get a placeholder, so an image already registered under
    // the same name is kept.
    for (const char* name :
         {MatchDetailSelectionMatchCellViewModel::favouriteIcon, MatchDetailSelectionMatchCellViewModel::notFavouriteIcon,
          MatchDetailSelectionGetSectionsUseCase::noFavouritesImage, MatchDetailSelectionGetSectionsUseCase::noCompetitionsImage,
          "match_detail_selection_menu_check"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
}

} // namespace drovo
