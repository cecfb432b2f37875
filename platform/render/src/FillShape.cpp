#include "FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

FillShape quad(float right) {
    return {{{0, 0}, {right, 0}, {right, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3}};
}

// Where a ray from the centre, `turn` of a clockwise revolution from straight up, leaves the square.
Vec2 edgePoint(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const float dx = std::sin(angle), dy = -std::cos(angle);
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

// A fan about the centre through the edge at the start, every corner passed, and the edge at the end.
FillShape radial(float amount) {
    FillShape shape;
    shape.points.push_back({0.5f, 0.5f});
    shape.points.push_back(edgePoint(0));
    static constexpr Vec2 corners[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const float cornerTurn = 0.125f + 0.25f * static_cast<float>(i);
        if (cornerTurn >= amount) break;
        shape.points.push_back(corners[i]);
    }
    shape.points.push_back(edgePoint(amount));
    for (int i = 1; i + 1 < static_cast<int>(shape.points.size()); ++i)
        shape.indices.insert(shape.indices.end(), {0, i, i + 1});
    return shape;
}

}  // namespace

FillShape FillShape::Of(FillMethod method, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None) return quad(1);
    if (amount <= 0) return {};
    if (method == FillMethod::Horizontal) return quad(amount);
    return radial(amount);
}

}  // namespace platform
