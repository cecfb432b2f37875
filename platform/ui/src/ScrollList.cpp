/*
 * Shows a window of `rows` children starting at first_, by moving those inside it and deactivating
 * the others. Scrolling, Show and a changed child count all pass through first, which clamps the
 * start before layOut moves anything.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ScrollList::first(int value) {
    // Ten children and four rows allow starts 0 to 6; with fewer children than rows the only start
    // is 0.
    const int last = std::max(0, transform().childCount() - rows);
    first_ = std::clamp(value, 0, last);
    layOut();
}

void ScrollList::Show(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        // Climbs to the direct child that holds the object, since only direct children count as
        // rows; an object outside the list scrolls nothing.
        if (at->parent() != &transform()) continue;
        const int row = at->GetSiblingIndex();
        if (row < first_) first(row);
        // With four rows from 0, row 5 moves the start to 2, so it comes last in the window.
        if (row >= first_ + rows) first(row - rows + 1);
        return;
    }
}

float ScrollList::rowPixels() const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect || rect->rect().height <= 0) return spacing;
    return spacing * rect->screenRect().height / rect->rect().height;
}

ScrollList* ScrollList::Holding(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (auto* list = at->gameObject().GetComponent<ScrollList>(); list && list->isActiveAndEnabled())
            return list;
    return nullptr;
}

ScrollList* ScrollList::Find(const Engine& engine) {
    ScrollList* found = nullptr;
    for (GameObject* object : engine.AllObjects())
        if (auto* list = object->GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) found = list;
    return found;
}

// Children come while the list is shown (the player's songs, a few a frame).
void ScrollList::LateUpdate() {
    if (transform().childCount() != laidChildren_) first(first_);
}

void ScrollList::layOut() {
    const int count = transform().childCount();
    if (count == laidChildren_ && first_ == laidFirst_) return;
    laidChildren_ = count;
    laidFirst_ = first_;
    if (count <= rows) return;
    for (int i = 0; i < count; ++i) {
        GameObject& row = transform().GetChild(i)->gameObject();
        auto* rect = row.GetComponent<RectTransform>();
        if (!rect) continue;
        // Read once, before any row is moved; afterwards the first row's position depends on the
        // scroll.
        if (!topKnown_) {
            top_ = rect->anchoredPosition().y;
            topKnown_ = true;
        }
        const bool shown = i >= first_ && i < first_ + rows;
        if (shown)
            rect->anchoredPosition(
                {rect->anchoredPosition().x, top_ - static_cast<float>(i - first_) * spacing});
        if (row.activeSelf() != shown) row.SetActive(shown);
    }
}

}  // namespace platform
