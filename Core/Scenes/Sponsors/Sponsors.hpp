#pragma once
// The sponsors' videos and news, as the shell opens them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

struct DashboardNewsCellViewModel;

// The videos tab's root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeVideosScreen();

// The news list from the screen, at the article of the link: beside its page
// in a split view on a tablet, pushed on a phone.
CORE_EXPORT void openNewsList(ui::ViewController& from, ui::UserInterfaceIdiom idiom,
                              std::vector<DashboardNewsCellViewModel> articles, std::optional<std::string> link);
// The name the news list gives its source.
CORE_EXPORT const char* newsListSourceText();
// Selects the category on the videos tab's root screen; nothing on another.
CORE_EXPORT void selectVideoCategory(const std::shared_ptr<ui::ViewController>& videosScreen, std::int64_t categoryId);

} // namespace drovo
