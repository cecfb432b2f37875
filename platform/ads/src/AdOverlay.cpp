/*
 * Builds the test ads out of ordinary UI objects and reports clicks through the two callbacks
 * given at construction; it decides nothing about an ad's state itself. The canvas is made by
 * root() on first need, with one branch for banner strips and, after it, the full-screen ad.
 * Banner creates, moves, shows or hides the strip belonging to a unit, and RemoveBanner drops it.
 * Open replaces the current screen, Status changes its countdown line, and Close takes it down
 * without calling the close callback.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ads {
namespace {

constexpr int sortingOrder = 1000;       // above every canvas of the game
// Whole-number division, exact for these values: 2 units per dp, so a 320 by 50 dp banner is 640
// by 100 units.
constexpr float unitsPerDp = 720 / 360;  // canvas units of a 720-unit-high canvas per dp
constexpr const char* bold = "fonts/DejaVuSans-Bold.ttf";
constexpr Color badgeColor{1, 0.85f, 0.3f, 1};
constexpr Color ink{0.1f, 0.1f, 0.16f, 1};
constexpr Color stripColor{0.11f, 0.15f, 0.27f, 1};
constexpr Color backdropColor{0.05f, 0.07f, 0.15f, 0.97f};
constexpr Color soft{0.78f, 0.82f, 0.91f, 1};

// With equal anchors, size is the widget's own size. With anchors 0,0 and 1,1 it is added to the
// parent's size, so {0, 0} fills the parent and a negative width leaves a margin.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
};

GameObject& widget(const std::string& name, GameObject& parent, const Place& place) {
    GameObject& object = GameObject::Create(name, &parent.transform());
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin(place.anchorMin);
    rect->anchorMax(place.anchorMax);
    rect->pivot(place.pivot);
    rect->anchoredPosition(place.position);
    rect->sizeDelta(place.size);
    return object;
}

Image& paint(GameObject& object, Color color, bool catchesTaps) {
    auto* image = object.AddComponent<Image>();
    image->color(color);
    image->raycastTarget(catchesTaps);
    return *image;
}

Text& write(GameObject& object, const std::string& value, int size, Color color, bool heavy = false,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* text = object.AddComponent<Text>();
    if (heavy) text->font(bold);
    text->fontSize(size);
    text->color(color);
    text->alignment(alignment);
    // Text lets taps through, so they reach the painted image of the button or strip beneath it.
    text->raycastTarget(false);
    text->text(value);
    return *text;
}

GameObject& label(const std::string& name, GameObject& parent, const Place& place, const std::string& value,
                  int size, Color color, bool heavy = false) {
    GameObject& object = widget(name, parent, place);
    write(object, value, size, color, heavy);
    return object;
}

// The yellow "TEST AD" mark every ad carries.
void badge(GameObject& parent, const Place& place, int fontSize) {
    GameObject& mark = widget("Badge", parent, place);
    paint(mark, badgeColor, false);
    label("Caption", mark, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, "TEST AD", fontSize, ink, true);
}

// Switched off as well as destroyed, so that it neither catches taps nor is found for the rest
// of the frame.
void discard(const Ref<GameObject>& object) {
    if (!object) return;
    object->SetActive(false);
    Destroy(object.get());
}

// Gives "AdMob banner · BANNER 320×50", or "AdMob banner · SMART_BANNER full width" for a width of
// 0.
std::string bannerText(const AdUnit& unit) {
    const std::string size = unit.banner.width > 0
                                 ? std::to_string(static_cast<int>(unit.banner.width)) + "\u00d7" +
                                       std::to_string(static_cast<int>(unit.banner.height))
                                 : "full width";
    return unit.network + " banner \u00b7 " + unit.banner.size + " " + size;
}

}  // namespace

AdOverlay::AdOverlay(std::function<void(std::shared_ptr<AdUnit>)> bannerClicked,
                     std::function<void()> closeClicked)
    : bannerClicked_(std::move(bannerClicked)), closeClicked_(std::move(closeClicked)) {}

GameObject& AdOverlay::root() {
    // Also builds everything again if the root object has been destroyed, which empties the
    // reference.
    if (!root_) {
        GameObject& root = GameObject::Create("TestAds");
        DontDestroyOnLoad(root);
        auto* canvas = root.AddComponent<Canvas>();
        canvas->sortingOrder(sortingOrder);
        canvas->referenceResolution({1280, 720});
        // Scales by height alone, so the canvas stays 720 units tall on every screen shape and
        // unitsPerDp holds.
        canvas->matchWidthOrHeight(1);
        root.AddComponent<KeyBindings>();
        // Banners go under their own object, before the full-screen ad, which covers them.
        banners_ = &widget("Banners", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
        root_ = &root;
    }
    return *root_;
}

void AdOverlay::Banner(const std::shared_ptr<AdUnit>& unit, bool shown) {
    // The stored pointer serves just to recognise the unit and is not dereferenced, so
    // RemoveBanner has to come before the unit's address can be used again.
    auto it = std::ranges::find(strips_, unit.get(), &Strip::unit);
    // Moved banners are made again where they now go.
    if (it != strips_.end() && (!it->object || it->anchor != unit->banner.anchor)) {
        discard(it->object);
        strips_.erase(it);
        it = strips_.end();
    }
    if (it == strips_.end()) {
        if (!shown) return;
        const BannerLook& look = unit->banner;
        const float width = look.width * unitsPerDp;
        const float height = look.height * unitsPerDp;
        // The anchor doubles as the pivot, which keeps the strip flush with its edge or corner. A
        // full-width strip spans x from 0 to 1 with nothing added, and only its height is fixed.
        const Place place = look.width > 0
                                ? Place{look.anchor, look.anchor, look.anchor, {}, {width, height}}
                                : Place{{0, look.anchor.y}, {1, look.anchor.y}, look.anchor, {}, {0, height}};
        const std::string name = unit->stripName.empty() ? unit->network + "Banner" : unit->stripName;
        // Has to come before banners_ is used, as root() is what sets it.
        root();
        GameObject& strip = widget(name, *banners_, place);
        paint(strip, stripColor, true);
        // A 50 dp strip is 100 units high: 36 is clamped to 28. A 32 dp one is 64 high, giving 23.
        const int fontSize = static_cast<int>(std::clamp(height * 0.36f, 14.0f, 28.0f));
        badge(strip, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {height * 0.2f, 0}, {fontSize * 5.0f, height * 0.6f}},
              fontSize * 3 / 4);
        // Runs from 5.4 font sizes after the left edge to 0.2 before the right one: at size 28 in
        // a 640-unit strip, from 151.2 to 634.4.
        label("Label", strip, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {fontSize * 2.6f, 0}, {-fontSize * 5.6f, 0}},
              bannerText(*unit), fontSize, soft);
        if (unit->onOpened) {
            // The listener holds the unit weakly, so a strip does not keep its ad alive and a
            // click after the ad is gone does nothing.
            const std::weak_ptr<AdUnit> clicked = unit;
            strip.AddComponent<Button>()->onClick().AddListener([this, clicked] {
                if (auto ad = clicked.lock()) bannerClicked_(ad);
            });
        }
        it = strips_.insert(strips_.end(), {unit.get(), &strip, look.anchor});
    }
    if (it->object->activeSelf() != shown) it->object->SetActive(shown);
}

void AdOverlay::RemoveBanner(const AdUnit& unit) {
    const auto it = std::ranges::find(strips_, &unit, &Strip::unit);
    if (it == strips_.end()) return;
    discard(it->object);
    strips_.erase(it);
}

void AdOverlay::Open(const Screen& screen) {
    Close();
    GameObject& backdrop = widget("AdScreen", root(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    paint(backdrop, backdropColor, true);
    badge(backdrop, {{0, 1}, {0, 1}, {0, 1}, {32, -28}, {190, 50}}, 28);
    label("Title", backdrop, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {1100, 90}}, screen.title,
          60, {1, 1, 1, 1}, true);
    label("Message", backdrop, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {1100, 60}},
          screen.message, 30, soft);
    label("Detail", backdrop, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -15}, {1100, 40}}, screen.detail,
          22, soft);
    GameObject& status =
        label("Status", backdrop, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {1100, 70}},
              screen.status, 44, badgeColor, true);
    status_ = status.GetComponent<Text>();

    // Made after the backdrop as its child, so it lies on top and gets its taps before the
    // backdrop catches them.
    GameObject& close = widget("AdCloseButton", backdrop, {{1, 1}, {1, 1}, {1, 1}, {-32, -28}, {190, 64}});
    paint(close, {1, 1, 1, 1}, true);
    close.AddComponent<Button>()->onClick().AddListener([this] { closeClicked_(); });
    label("Caption", close, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, "Close \u00d7", 30, ink, true);
    // The binding lasts as long as this screen: Close empties the list, so no key stays tied to a
    // discarded button.
    if (auto* keys = root().GetComponent<KeyBindings>()) {
        const std::optional<KeyCode> escape = KeyCode::Named("Escape");
        keys->bindings({KeyBinding{*escape, &close}});
    }
    screen_ = &backdrop;
}

void AdOverlay::Status(const std::string& text) {
    // Without an open ad status_ is empty and the text is dropped; an unchanged text is not set
    // again, so calling this each frame is cheap.
    if (status_ && status_->text() != text) status_->text(text);
}

void AdOverlay::Close() {
    discard(screen_);
    screen_ = nullptr;
    status_ = nullptr;
    // Uses root_ rather than root(), so closing with nothing drawn does not create the canvas.
    if (root_)
        if (auto* keys = root_->GetComponent<KeyBindings>()) keys->bindings({});
}

}  // namespace platform::ads
