#pragma once
// The UI kit's types by name only, for headers that hold outlets and cells as
// pointers; the .cpp that builds the views includes the full headers.

namespace ui {

class ActivityIndicatorView;
class Button;
class CollectionView;
class ImageView;
class Label;
class LayoutConstraint;
class MenuButton;
class NavigationController;
class RefreshControl;
class ScrollView;
class SearchBar;
class StackView;
class TableView;
class TapGestureRecognizer;
class TextField;
class View;
class ViewController;

} // namespace ui
