/*
 * Scrolls a list by whole rows, showing a window of its children and hiding the others. Every way
 * of scrolling ends in first, which clamps the row and calls layOut to place the rows and set the
 * bar. Update turns a fling's speed into whole rows, and LateUpdate lays out again when the number
 * of children changes. The laid fields remember the last layout, so unchanged lists cost little
 * and appended rows are placed alone.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// A glide loses this share of its speed a second, and ends below the slowest speed.
constexpr float kGlideDecay = 2;
constexpr float kSlowestGlide = 0.5f;  // rows a second
constexpr float kFastestGlide = 40;

// An object doesn't count as its own ancestor.
bool isAncestor(const GameObject& ancestor, const GameObject& of) {
    for (const Transform* at = of.transform().parent(); at; at = at->parent())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

}  // namespace

void ScrollList::first(int value) {
    // With 10 children and 3 rows the last first row is 7; with fewer children than rows it is 0.
    const int last = std::max(0, transform().childCount() - rows);
    first_ = std::clamp(value, 0, last);
    layOut();
}

void ScrollList::Show(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        // Climbs until it reaches a direct child of the list, which is the row. The list itself
        // and objects outside never match, so nothing scrolls.
        if (at->parent() != &transform()) continue;
        const int row = at->GetSiblingIndex();
        if (row < first_) first(row);
        // With 3 rows from row 0, showing row 5 makes 3 the first row, so it appears at the bottom
        // of the window.
        if (row >= first_ + rows) first(row - rows + 1);
        return;
    }
}

float ScrollList::rowPixels() const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect || rect->rect().height <= 0) return spacing;
    // A list 330 units tall drawn 495 pixels tall turns a spacing of 110 into 165 pixels.
    return spacing * rect->screenRect().height / rect->rect().height;
}

ScrollList* ScrollList::Holding(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (auto* list = at->gameObject().GetComponent<ScrollList>(); list && list->isActiveAndEnabled())
            return list;
    return nullptr;
}

ScrollList* ScrollList::Under(const Engine& engine, Vec2 screenPoint, const GameObject* topmost) {
    if (topmost)
        if (ScrollList* holding = Holding(*topmost)) return holding;
    ScrollList* found = nullptr;
    for (GameObject* object : engine.AllObjects()) {
        auto* list = object->GetComponent<ScrollList>();
        if (!list || !list->isActiveAndEnabled() || (topmost && !isAncestor(*topmost, *object))) continue;
        const auto* rect = object->GetComponent<RectTransform>();
        // The search goes on after a match, so the last one in the engine's order wins.
        if (rect && rect->screenRect().Contains(screenPoint)) found = list;
    }
    return found;
}

void ScrollList::Fling(float rowsPerSecond) {
    // Part of a row left from an earlier glide must not count towards this one.
    glided_ = 0;
    velocity_ = std::abs(rowsPerSecond) < kSlowestGlide ? 0 : std::clamp(rowsPerSecond, -kFastestGlide, kFastestGlide);
}

// A glide runs on the real clock: the list is the player's, whatever the round's time does.
void ScrollList::Update() {
    if (velocity_ == 0) return;
    const float dt = Time::unscaledDeltaTime();
    glided_ += velocity_ * dt;
    // The exponential makes the decay independent of the frame rate: after one second about 13.5%
    // of the speed is left.
    velocity_ *= std::exp(-kGlideDecay * dt);
    // Truncation leaves the fraction in glided_. At 10 rows a second and 60 frames a second, a
    // frame adds about 0.17 rows, so several pass before the list moves.
    const int whole = static_cast<int>(glided_);
    if (whole != 0) {
        const int before = first_;
        Scroll(whole);
        glided_ -= static_cast<float>(whole);
        // At either end the glide has nowhere to go.
        if (first_ == before) velocity_ = 0;
    }
    if (std::abs(velocity_) < kSlowestGlide) velocity_ = 0;
}

ScrollList* ScrollList::Find(const Engine& engine) {
    ScrollList* found = nullptr;
    for (GameObject* object : engine.AllObjects())
        if (auto* list = object->GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) found = list;
    return found;
}

// Children come while the list is shown (the player's songs, a few a frame).
void ScrollList::LateUpdate() {
    // Going through first clamps the window again, which matters when children were removed.
    if (transform().childCount() != laidChildren_) first(first_);
}

void ScrollList::layOut() {
    const int count = transform().childCount();
    // laidChildren_ starts at -1, so the first call always gets past this.
    if (count == laidChildren_ && first_ == laidFirst_) return;
    const std::vector<Transform*>& children = transform().children();
    // Rows added after those laid out, the window where it was: only they are placed.
    const bool appended = laidChildren_ > rows && first_ == laidFirst_ && count > laidChildren_ &&
                          std::equal(laid_.begin(), laid_.end(), children.begin());
    // With 3 rows, growing from 10 to 12 children places only rows 10 and 11. A list that had no
    // more children than rows was never placed, so it starts from 0 when it outgrows them.
    const int from = appended ? laidChildren_ : 0;
    laidChildren_ = count;
    laidFirst_ = first_;
    // Comes before the return for short lists, so that the bar's track is hidden when the children
    // fit.
    showBar();
    laid_.assign(children.begin(), children.end());
    if (count <= rows) return;
    for (int i = from; i < count; ++i) {
        GameObject& row = transform().GetChild(i)->gameObject();
        auto* rect = row.GetComponent<RectTransform>();
        if (!rect) continue;
        // The top is read once, before any row is moved; later the rows may stand anywhere in the
        // window.
        if (!topKnown_) {
            top_ = rect->anchoredPosition().y;
            topKnown_ = true;
        }
        const bool shown = i >= first_ && i < first_ + rows;
        // With first_ at 3 and a spacing of 110, row 4 goes 110 below the top. Hidden rows keep
        // their old place and are positioned before being activated.
        if (shown)
            rect->anchoredPosition(
                {rect->anchoredPosition().x, top_ - static_cast<float>(i - first_) * spacing});
        if (row.activeSelf() != shown) row.SetActive(shown);
    }
}

void ScrollList::showBar() {
    if (!bar) return;
    const int count = transform().childCount();
    const bool needed = count > rows;
    if (Transform* track = bar->transform().parent(); track && track->gameObject().activeSelf() != needed)
        track->gameObject().SetActive(needed);
    if (!needed) return;
    // With 3 of 12 rows shown from row 3, the thumb's share is 0.25 and its top 0.75, so it spans
    // 0.5 to 0.75. At the last window, from row 9, it reaches 0.
    const float shown = static_cast<float>(rows) / static_cast<float>(count);
    const float top = 1 - static_cast<float>(first_) / static_cast<float>(count);
    bar->anchorMin({bar->anchorMin().x, top - shown});
    bar->anchorMax({bar->anchorMax().x, top});
}

}  // namespace platform
