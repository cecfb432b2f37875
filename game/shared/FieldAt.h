#pragma once
// The field as it stood at an instant: for as long as it lives, every note under the parent is
// placed where it was then (by its logical height, without the visual offset), so that the
// judges' rays meet the notes a tap at that instant would have met. Each goes back to where it
// is drawn when it ends.
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class FieldAt {
public:
    FieldAt(platform::GameObject& noteParent, double instant);
    ~FieldAt();
    FieldAt(const FieldAt&) = delete;
    FieldAt& operator=(const FieldAt&) = delete;

private:
    std::vector<std::pair<platform::Ref<platform::GameObject>, platform::Vec3>> drawn_;
};
