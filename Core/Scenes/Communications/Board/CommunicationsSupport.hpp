#pragma once
// What the notice board's screens share: the author badge's text and colour,
// the administrator test, the current league's name, the day of a time stamp
// and the toasts.
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include <optional>
#include "CoreExport.hpp"

#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Identifier.hpp"

namespace ui {
class Button;
class Image;
using ImagePtr = std::shared_ptr<Image>;
class RefreshControl;
class Label;
class LayoutConstraint;
class ScrollView;
class TableView;
class TextField;
class TextView;
class View;
} // namespace ui

namespace fnd {
class Error;
}

namespace drovo {

enum class CommunicationAuthor;

CORE_EXPORT std::string communicationAuthorName(CommunicationAuthor author);
CORE_EXPORT ui::Color communicationAuthorColor(CommunicationAuthor author);

// The first stored login has the administrator or the main administrator flag;
// a member without a database or a login.
CORE_EXPORT bool communicationsUserIsAdmin();
// The current league's stored name, "" when none.
CORE_EXPORT std::string communicationsLeagueName();
// "yyyy-MM-dd'T'HH:mm:ss.SSSS" read in UTC, as "dd/MM/yyyy" in the device's
// zone; "" when the text does not match.
CORE_EXPORT std::string communicationDayText(const std::string& date);

// HTML read in Lato of that size, surrounding blanks and line breaks
// trimmed; none when it cannot be read.
CORE_EXPORT std::optional<ui::AttributedString> communicationsHTMLText(const std::string& html, double fontSize = 14);

// The older top toast: the error's text (the system's description of a
// URL-loading failure, else the domain), or a message.
CORE_EXPORT void communicationsErrorToast(const fnd::Error& error);
CORE_EXPORT void communicationsToast(const std::string& text, bool isError);

// A list screen's views: a plain table with its pull-to-refresh control and,
// over it, the hidden empty-state label with the text of emptyKey; named
// "<prefix>.table", "<prefix>.refresh" and "<prefix>.empty".
struct CommunicationsListViews {
    std::shared_ptr<ui::View> root;
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<ui::RefreshControl> refresh;
    std::shared_ptr<ui::Label> empty;
};
CORE_EXPORT CommunicationsListViews makeCommunicationsListViews(const std::string& prefix, const std::string& emptyKey,
                                                                std::source_location where = std::source_location::current());

// A publish form's label, named `identifier`, as many lines as its text.
CORE_EXPORT std::shared_ptr<ui::Label> communicationsFormLabel(ui::Identifier::Set identifier);
// A publish form on the screen: the rows one under the other in the scroll
// view, which ends at the buttons' bar along the screen's bottom (the two
// buttons side by side).
CORE_EXPORT void communicationsFormLayout(ui::View& screen, const std::shared_ptr<ui::ScrollView>& scroll,
                                          const std::vector<std::shared_ptr<ui::View>>& rows,
                                          const std::shared_ptr<ui::View>& bar, const std::shared_ptr<ui::Button>& cancel,
                                          const std::shared_ptr<ui::Button>& save, double barHeight,
                                          std::source_location where = std::source_location::current());
// The publish forms' body text: the placeholder goes when editing starts and
// comes back when it ends empty; the view grows with its text from
// `minimumHeight` (true when its height changed); the title's return key
// moves on to the body.
CORE_EXPORT void communicationsFormBeginEditing(ui::TextView& text, const std::string& placeholder);
CORE_EXPORT void communicationsFormEndEditing(ui::TextView& text, const std::string& placeholder);
CORE_EXPORT bool communicationsFormGrow(ui::TextView& text, ui::LayoutConstraint& height, double minimumHeight);
// Scrolls the body text into sight when the buttons bar (in the screen's
// coordinates) covers it; places the bar `fromBottom` points above the
// screen's bottom (no layout solver).
CORE_EXPORT void communicationsFormRevealText(ui::View& screen, const std::weak_ptr<ui::View>& bar,
                                              const std::weak_ptr<ui::TextView>& text,
                                              const std::weak_ptr<ui::ScrollView>& scroll);
CORE_EXPORT void communicationsFormPlaceBar(ui::View& screen, const std::weak_ptr<ui::View>& bar, double fromBottom);
CORE_EXPORT void communicationsFormTitleReturn(const std::weak_ptr<ui::TextField>& title,
                                               const std::weak_ptr<ui::TextView>& text);

// The rows' menu button's image: the vertical dots in the screens' blue.
CORE_EXPORT ui::ImagePtr communicationsRowMenuImage();
// A row's menu: "view" for everybody, "delete" for the league's administrators.
CORE_EXPORT BottomMenuItems communicationsRowMenuItems();

} // namespace drovo
