/*
 * Creates one bar per target at start and keeps the lists parallel, so that bars_[i] belongs to
 * targets[i]. Hit and Heal move the bars by the same amount, then refresh a label that reads only
 * the first bar.
 */
#include "game/demo/HealthBench.h"

#include <algorithm>
#include <string>

#include "Tovi/util/HealthManager.h"
#include "Tovi/util/Pool.h"

void HealthBench::Start() {
    Tovi::HealthManager& manager = *Tovi::HealthManager::instance();
    for (const auto& target : targets)
        bars_.push_back(&manager.CreateHealth(fullHealth, {}, target->transform()));
    show();
}

void HealthBench::Hit() {
    for (size_t i = 0; i < bars_.size(); ++i) {
        Tovi::Health& bar = *bars_[i];
        // A target already at zero is skipped, so it brings up no further impact, number or
        // knock-out label.
        if (bar.health() <= 0) continue;
        const platform::Vec3 at = targets[i]->transform().position();
        Tovi::Pool::GetPool(Tovi::PoolList::DragonImpact, at, 0);
        Tovi::Pool::GetPool(Tovi::PoolList::DameNumber, at + platform::Vec3{0, 0.3f, 0}, 0);
        // With 10 left and a damage of 25 this stores 0, not -15.
        bar.health(std::max(bar.health() - damage, 0));
        if (bar.health() == 0) Tovi::Pool::GetPool(Tovi::PoolList::DameDisplayer, at, 0);
    }
    show();
}

void HealthBench::Heal() {
    // Bars at zero are healed too, and 90 + 25 stops at a fullHealth of 100.
    for (const auto& bar : bars_) bar->health(std::min(bar->health() + damage, fullHealth));
    show();
}

void HealthBench::show() {
    const int health = bars_.empty() ? 0 : bars_.front()->health();
    healthText->text("health " + std::to_string(health) + " / " + std::to_string(fullHealth));
}
