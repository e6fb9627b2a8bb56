#pragma once
// The base of the view tree. Views are owned by std::shared_ptr (a superview
// owns its subviews, a controller its root view) and point back weakly to their
// superview. A view keeps the state a person would see: geometry, colours,
// visibility, accessibility, and its layer as data.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/DirectionalEdgeInsets.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SizingValue.hpp"
#include "Platform/UI/TraitCollection.hpp"
#include "UIExport.hpp"

namespace ui {

class GestureRecognizer;
class Window;
class ViewController;
struct LayoutEngineState;
struct LayoutEngineStateDeleter {
    UI_EXPORT void operator()(LayoutEngineState* state) const;
};

// How a view placed by its frame follows its superview's size: the flexible
// parts of each axis share the change in proportion to their lengths.
enum AutoresizingMask : unsigned {
    autoresizingNone = 0,
    flexibleLeftMargin = 1,
    flexibleWidth = 2,
    flexibleRightMargin = 4,
    flexibleTopMargin = 8,
    flexibleHeight = 16,
    flexibleBottomMargin = 32,
    flexibleMargins = flexibleLeftMargin | flexibleRightMargin | flexibleTopMargin | flexibleBottomMargin,
    flexibleSize = flexibleWidth | flexibleHeight,
};

enum AccessibilityTraits : unsigned {
    accessibilityTraitNone = 0,
    accessibilityTraitButton = 1,
    accessibilityTraitLink = 2,
    accessibilityTraitHeader = 4,
    accessibilityTraitSelected = 8,
    accessibilityTraitStaticText = 16,
    accessibilityTraitImage = 32,
    accessibilityTraitNotEnabled = 64,
    accessibilityTraitAdjustable = 128,
    // A passing notice (a toast): it is read over whatever the screen shows.
    accessibilityTraitNotice = 256,
};

// Marks construction from a layout file (the platform's decoder initialiser):
// such a view gets awakeFromNib() once its layout's outlets are connected.
struct FromNib {
    explicit FromNib() = default;
};
inline constexpr FromNib fromNib{};

enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center, top, bottom, left, right };

enum AnimationOptions : unsigned {
    animationNone = 0,
    animationAllowUserInteraction = 1 << 1,
    animationBeginFromCurrentState = 1 << 2,
    animationRepeat = 1 << 3,
    animationAutoreverse = 1 << 4,
    animationCurveEaseInOut = 0,
    animationCurveEaseIn = 1 << 16,
    animationCurveEaseOut = 2 << 16,
    animationCurveLinear = 3 << 16,
    transitionCrossDissolve = 5 << 20,
    transitionFlipFromLeft = 1 << 20,
};

class UI_EXPORT View : public std::enable_shared_from_this<View> {
public:
    View();
    explicit View(Rect frame);
    // Made by a layout builder (see LayoutBuilderRegistry): awakeFromNib()
    // follows once the builder has connected the outlets.
    explicit View(FromNib, Rect frame = {});
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The type's short name for dumps (the class name without namespaces).
    virtual std::string className() const;

    // -- Geometry --
    Rect frame() const { return frame_; }
    virtual void setFrame(Rect frame);
    Rect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBounds(Rect bounds);
    Point center() const { return {frame_.midX(), frame_.midY()}; }
    void setCenter(Point c);
    // Kept as data; frame and hit testing ignore it.
    AffineTransform transform() const { return transform_; }
    void setTransform(AffineTransform t);
    Point convertToWindow(Point p) const;
    Point convertFromWindow(Point p) const;
    Point convert(Point p, const View* to) const;

    // -- Appearance --
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    bool isOpaque = true;
    bool clipsToBounds() const { return layer_->masksToBounds; }
    void setClipsToBounds(bool c) { layer_->masksToBounds = c; }
    const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> c);
    // Falls back to the superview's tint, then to the system blue.
    Color tintColor() const;
    void setTintColor(std::optional<Color> c);
    ContentMode contentMode = ContentMode::scaleToFill;
    int tag = 0;
    Layer& layer() { return *layer_; }
    const Layer& layer() const { return *layer_; }

    // Visible on screen as far as the tree goes: neither it nor an ancestor hidden or transparent.
    bool isEffectivelyVisible() const;

    // -- Interaction --
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool e) { userInteractionEnabled_ = e; }
    bool isMultipleTouchEnabled = false;
    bool isExclusiveTouch = false;
    virtual bool pointInside(Point p) const;
    // Deepest visible, interactive view containing the point (in this view's coordinates).
    virtual std::shared_ptr<View> hitTest(Point p);
    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> g);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return gestures_; }

    // -- Responder --
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    static std::shared_ptr<View> currentFirstResponder();
    // Resigns the first responder when it is this view or inside it.
    bool endEditing(bool force);

    // -- Accessibility --
    // Set as a string; it keeps the file and line it was set at (Identifier.hpp).
    Identifier accessibilityIdentifier;
    std::optional<std::string> accessibilityLabel;
    std::optional<std::string> accessibilityValue;
    std::optional<std::string> accessibilityHint;
    unsigned accessibilityTraits = accessibilityTraitNone;
    bool isAccessibilityElement = false;

    // -- Hierarchy --
    // Null while the superview is not yet owned (a view filling itself in its constructor).
    std::shared_ptr<View> superview() const;
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(std::shared_ptr<View> view);
    void insertSubview(std::shared_ptr<View> view, std::size_t index);
    void insertSubviewAbove(std::shared_ptr<View> view, const std::shared_ptr<View>& sibling);
    void insertSubviewBelow(std::shared_ptr<View> view, const std::shared_ptr<View>& sibling);
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    void removeFromSuperview();
    bool isDescendant(const View* of) const;
    std::shared_ptr<View> viewWithTag(int tag);
    // The window at the root of this view's tree, if any.
    std::shared_ptr<Window> window() const;
    // The controller whose root view this is, if any.
    std::shared_ptr<ViewController> owningViewController() const { return owningController_.lock(); }

    virtual void willMoveToSuperview(View* newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(Window* newWindow) { (void)newWindow; }
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(View* subview) { (void)subview; }
    virtual void willRemoveSubview(View* subview) { (void)subview; }

    // -- Layout files --
    bool isFromNib() const { return fromNib_; }
    // Once per view made from a layout file, after the builder returned;
    // never for views made in code. Subclasses call the base first.
    virtual void awakeFromNib() {}

    // -- Layout --
    virtual void layoutSubviews() {}
    void setNeedsLayout() { needsLayout_ = true; }
    bool needsLayout() const { return needsLayout_; }
    // Runs layoutSubviews here and below wherever a layout is pending, top down.
    void layoutIfNeeded();
    // The views laid out so far (their layoutSubviews run), on any thread:
    // code that ran there may have changed what they show.
    static std::uint64_t layoutsRun();
    // The natural size of the content (-1 on an axis without one); the
    // constraint solve keeps it by content hugging (no larger) and
    // compression resistance (no smaller) at the view's priorities.
    virtual Size intrinsicContentSize() const { return {-1, -1}; }
    // The content changed its natural size: the next layout pass re-solves.
    void invalidateIntrinsicContentSize();
    virtual Size sizeThatFits(Size size) const;
    void sizeToFit();
    // The size the view's own constraints give it (its subtree's constraints
    // solved with its size free) when its width and height are drawn to
    // `target` at the given priorities (required holds that side exactly;
    // fittingSizeLevel lets the content decide). A view whose subtree has no
    // constraints reaching it answers as a layout file's fitting pass does:
    // the intrinsic size where it has one; otherwise what its visible
    // subviews need, each at its origin with its own fitting size, plus the
    // padding the outermost of them leaves now to the trailing and bottom
    // edges, never below `target`.
    Size systemLayoutSizeFitting(Size target, float horizontalFittingPriority, float verticalFittingPriority) const;
    // Both sides at fittingSizeLevel (layoutFittingCompressedSize asks for the smallest).
    Size systemLayoutSizeFitting(Size target) const;
    // Drawing: draw(bounds) runs at the next display pass after
    // setNeedsDisplay (a new view needs one). layoutIfNeeded runs the pass
    // for the views it lays out; displayIfNeeded for this view alone.
    virtual void draw(Rect rect) { (void)rect; }
    void setNeedsDisplay() {
        ++displayCount_;
        needsDisplay_ = true;
    }
    bool needsDisplay() const { return needsDisplay_; }
    void displayIfNeeded();
    int displayRequests() const { return displayCount_; }
    bool translatesAutoresizingMaskIntoConstraints = true;
    // Applied when this view's size changes to each subview that keeps its
    // frame (translatesAutoresizingMaskIntoConstraints), if autoresizesSubviews.
    unsigned autoresizingMask = autoresizingNone;
    bool autoresizesSubviews = true;
    // Told to the layout as the sizing settings are: a change alone moves
    // what is placed against the margins' guide.
    MarginsValue<EdgeInsets> layoutMargins{this, EdgeInsets{8, 8, 8, 8}};
    // The same margins by writing direction (leading is left unless the view
    // lays out right to left).
    DirectionalEdgeInsets directionalLayoutMargins() const;
    void setDirectionalLayoutMargins(DirectionalEdgeInsets margins);
    // The margins' guide keeps clear of the safe area: it is the safe area's
    // frame less the margins (else the bounds less the margins).
    bool insetsLayoutMarginsFromSafeArea = true;
    // The frames of the two layout guides, in this view's coordinates.
    Rect safeAreaLayoutFrame() const;
    Rect layoutMarginsLayoutFrame() const;
    // A window's are the screen's (status bar, home indicator), settable per
    // test; a view's are what its superview's unsafe bands (the window's, and
    // the bars a container shows over its children) cover of it, plus its
    // controller's additionalSafeAreaInsets when it is a controller's root view,
    // plus its own additionalSafeAreaInsets.
    EdgeInsets safeAreaInsets() const;
    void setSafeAreaInsets(EdgeInsets insets);
    // At a layout pass of this view, when its safe-area insets differ from
    // those of the previous pass (none before the first: zero insets). The
    // view then lays out again.
    virtual void safeAreaInsetsDidChange() {}
    std::optional<EdgeInsets> additionalSafeAreaInsets;

    // -- Constraints --
    // A view's anchors and guides may be used in its own constructor, before
    // anything owns it: constraints made there between it and its subviews
    // are kept and take part once it is owned (see ConstraintItem).
    // Solved in the layout pass: before a view's layoutSubviews runs, its
    // subviews placed by constraints (translatesAutoresizingMaskIntoConstraints
    // false) take their solved frames; the others keep theirs and take part as
    // fixed. One solve per view tree (its topmost view), rebuilt when
    // constraints or the tree change and updated in place for constants.
    LayoutYAxisAnchor topAnchor() { return {ConstraintItem(*this), LayoutAttribute::top}; }
    LayoutYAxisAnchor bottomAnchor() { return {ConstraintItem(*this), LayoutAttribute::bottom}; }
    LayoutXAxisAnchor leadingAnchor() { return {ConstraintItem(*this), LayoutAttribute::leading}; }
    LayoutXAxisAnchor trailingAnchor() { return {ConstraintItem(*this), LayoutAttribute::trailing}; }
    LayoutXAxisAnchor leftAnchor() { return {ConstraintItem(*this), LayoutAttribute::left}; }
    LayoutXAxisAnchor rightAnchor() { return {ConstraintItem(*this), LayoutAttribute::right}; }
    LayoutDimensionAnchor widthAnchor() { return {ConstraintItem(*this), LayoutAttribute::width}; }
    LayoutDimensionAnchor heightAnchor() { return {ConstraintItem(*this), LayoutAttribute::height}; }
    LayoutXAxisAnchor centerXAnchor() { return {ConstraintItem(*this), LayoutAttribute::centerX}; }
    LayoutYAxisAnchor centerYAnchor() { return {ConstraintItem(*this), LayoutAttribute::centerY}; }
    LayoutYAxisAnchor firstBaselineAnchor() { return {ConstraintItem(*this), LayoutAttribute::firstBaseline}; }
    LayoutYAxisAnchor lastBaselineAnchor() { return {ConstraintItem(*this), LayoutAttribute::lastBaseline}; }
    LayoutGuide safeAreaLayoutGuide() { return {ConstraintItem(*this), LayoutGuideKind::safeArea}; }
    LayoutGuide layoutMarginsGuide() { return {ConstraintItem(*this), LayoutGuideKind::layoutMargins}; }
    // The anchors of the safe-area layout guide (the bounds less safeAreaInsets()).
    LayoutYAxisAnchor safeAreaTopAnchor() { return {ConstraintItem(*this), LayoutAttribute::top, true}; }
    LayoutYAxisAnchor safeAreaBottomAnchor() { return {ConstraintItem(*this), LayoutAttribute::bottom, true}; }
    LayoutXAxisAnchor safeAreaLeadingAnchor() { return {ConstraintItem(*this), LayoutAttribute::leading, true}; }
    LayoutXAxisAnchor safeAreaTrailingAnchor() { return {ConstraintItem(*this), LayoutAttribute::trailing, true}; }
    LayoutXAxisAnchor safeAreaCenterXAnchor() { return {ConstraintItem(*this), LayoutAttribute::centerX, true}; }
    LayoutYAxisAnchor safeAreaCenterYAnchor() { return {ConstraintItem(*this), LayoutAttribute::centerY, true}; }
    const std::vector<LayoutConstraintPtr>& constraints() const { return constraints_; }
    void addConstraint(LayoutConstraintPtr c);
    void removeConstraint(const LayoutConstraintPtr& c);
    // Active constraints anywhere in this subtree that involve `view`.
    std::vector<LayoutConstraintPtr> constraintsAffecting(const View* view, LayoutAttribute attribute) const;
    // Indexed by LayoutConstraintAxis.
    SizingValue<float> contentHuggingPriority[2] = {SizingValue<float>{this, 250}, SizingValue<float>{this, 250}};
    SizingValue<float> compressionResistancePriority[2] = {SizingValue<float>{this, 750}, SizingValue<float>{this, 750}};
    void setContentHuggingPriority(float priority, LayoutConstraintAxis axis) {
        contentHuggingPriority[static_cast<int>(axis)] = priority;
        invalidateIntrinsicContentSize();
    }
    void setContentCompressionResistancePriority(float priority, LayoutConstraintAxis axis) {
        compressionResistancePriority[static_cast<int>(axis)] = priority;
        invalidateIntrinsicContentSize();
    }

    // -- Traits --
    // The window's traits, with this view's or an ancestor's (or owning
    // controller's) style override applied.
    TraitCollection traitCollection() const;
    UserInterfaceStyle overrideUserInterfaceStyle = UserInterfaceStyle::unspecified;
    virtual void traitCollectionDidChange(const TraitCollection& previous) { (void)previous; }
    // The background colour resolved against the traits.
    std::optional<RGBA> resolvedBackgroundColor() const;

    // -- Observation (the platform's key-value observation of bounds and safe area) --
    using BoundsObserver = std::function<void(Rect)>;
    using InsetsObserver = std::function<void(EdgeInsets)>;
    // Called after each change of the bounds (origin or size).
    std::size_t observeBounds(BoundsObserver observer);
    // Called at a layout pass of this view (layoutIfNeeded on it or an
    // ancestor) when its safe-area insets differ from the last ones seen; the
    // first are those at the time of the call.
    std::size_t observeSafeAreaInsets(InsetsObserver observer);
    void removeObserver(std::size_t token);

    // -- Inspection --
    // The texts a person reads on this view itself (not its subviews).
    virtual std::vector<std::string> visibleTexts() const { return {}; }
    // Flags the dump shows besides hidden (e.g. "disabled", "selected").
    virtual std::vector<std::string> stateFlags() const { return {}; }

    // -- Animation --
    // Final values apply at once; completion(finished) runs on the main queue
    // after delay + duration of the dispatcher clock, with false when the
    // animation was cut short (layer().removeAllAnimations() on a view it changed).
    using Completion = std::function<void(bool finished)>;
    static void animate(double duration, double delay, unsigned options, const std::function<void()>& animations,
                        Completion completion = {});
    static void animate(double duration, const std::function<void()>& animations, Completion completion = {}) {
        animate(duration, 0, animationNone, animations, std::move(completion));
    }
    static void animateWithSpring(double duration, double delay, double damping, double velocity, unsigned options,
                                  const std::function<void()>& animations, Completion completion = {});
    static void transition(const std::shared_ptr<View>& view, double duration, unsigned options,
                           const std::function<void()>& animations, Completion completion = {});
    static void performWithoutAnimation(const std::function<void()>& actions);
    static bool areAnimationsEnabled();
    static void setAnimationsEnabled(bool enabled);
    // Inside an animations block with a duration (for tests of what animates).
    static bool isInsideAnimation();
    std::size_t runningAnimationCount() const;
    // An animation without animationAllowUserInteraction is changing this
    // view or an ancestor (during its delay too): touches pass it by.
    bool isAnimatingWithoutInteraction() const;

protected:
    // Setters of animatable properties call this so the running animation
    // block knows which views it changes.
    void noteAnimatableChange();
    // The unsafe bands `subview` is measured against: this view's safe-area
    // insets, widened by what this view draws over its subviews (a container's
    // bars), in this view's coordinates.
    virtual EdgeInsets safeAreaInsetsForSubview(const View& subview) const;
    // At each layout pass that reaches this view, before it lays out: a view
    // whose shown content is data that changes without notice (a bar's items)
    // compares it here and asks for a layout.
    virtual void willVisitInLayoutPass() {}
    virtual void traitsDidChangeRecursively(const TraitCollection& previous);

private:
    friend class Window;
    friend class ViewController;
    friend class Layer;
    friend struct AnimationRegistry;
    friend class LayoutBuilderRegistry;
    // The layout engine's phases of a tree's solve.
    friend struct LayoutSolveRows;
    friend struct LayoutSolveBuild;
    friend struct LayoutSolveChanges;
    friend struct LayoutSolveUpkeep;
    friend struct LayoutEngineState;
    friend class LayoutConstraint;
    void moveTo(View* newSuperview);
    void notifyWindowChange(Window* newWindow, bool did);
    void layoutRecursively();
    void boundsDidChange(Rect previous);
    void resizeSubviews(Size previous);
    void reportSafeAreaInsets();
    EdgeInsets effectiveLayoutMargins() const;
    // What a view's safe area is worked out from changed (a frame, a
    // superview, set insets) or outside code ran: kept insets are stale.
    static void safeAreaInputsChanged();
    struct Observers;

    Rect frame_;
    Point boundsOrigin_;
    AffineTransform transform_;
    double alpha_ = 1;
    bool hidden_ = false;
    bool userInteractionEnabled_ = true;
    std::optional<Color> backgroundColor_;
    std::optional<Color> tintColor_;
    std::unique_ptr<Layer> layer_;
    // Raw: the superview owns this view and clears it when it goes, and it
    // is set even while the superview is being constructed.
    View* superview_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    std::vector<LayoutConstraintPtr> constraints_;
    std::optional<EdgeInsets> safeAreaInsets_;
    EdgeInsets lastLaidOutSafeArea_;
    std::weak_ptr<ViewController> owningController_;
    bool needsLayout_ = true;
    bool needsDisplay_ = true;
    bool fromNib_ = false;
    bool awoken_ = false;
    int displayCount_ = 0;
    std::unique_ptr<Observers> observers_;
    // The solve of the tree this view is the topmost of (made on first need).
    std::unique_ptr<LayoutEngineState, LayoutEngineStateDeleter> layoutState_;
    // Moved when this view is the topmost of its tree and the tree's views,
    // constraints or stacks (or its views' natural sizes) change: only this
    // tree's solve is rebuilt (or measured again) for it. The input stamp
    // moves with anything its solve reads (frames, constants, safe areas, code
    // run in its layout pass): only this tree's solve is checked again.
    std::uint64_t layoutStructureStamp_ = 0, layoutIntrinsicStamp_ = 0, layoutInputStamp_ = 0;
    // This view's safe-area insets as last worked out inside a layout pass,
    // and the safe-area era they belong to (see View.cpp): a pass hands them
    // down instead of each view working out its superview's again.
    mutable EdgeInsets keptSafeArea_;
    mutable std::uint64_t keptSafeAreaEra_ = 0;
    // This view's node in the solve that last took it in: a hint, checked
    // against the node's view before use (other solves may hold it too).
    int layoutNodeHint_ = -1;
    // The solved frame last given to this view: given again only when the
    // solution moves or the superview lays out, so a frame set by hand in a
    // layoutSubviews stays until then.
    std::optional<Rect> appliedLayoutFrame_;
    // Constraints that name this view by its address (made before it was
    // owned): they forget it when it goes.
    std::vector<std::weak_ptr<LayoutConstraint>> unownedConstraints_;
};

using ViewPtr = std::shared_ptr<View>;

inline constexpr Size layoutFittingCompressedSize{0, 0};

// The short class name of any object's dynamic type (namespaces stripped).
UI_EXPORT std::string shortTypeName(const std::type_info& type);

} // namespace ui
