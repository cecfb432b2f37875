/*
 * Bursts a pooled effect only while a pool manager exists, and switches an optional label on or
 * off.
 */
#include "game/shared/NewBest.h"

#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"

void BurstNewBest(platform::Vec3 point) {
    if (Tovi::PoolManager::instance()) Tovi::Pool::GetPool(Tovi::PoolList::WeekPassedEffect, point, 0);
}

void ShowNewBest(platform::Ref<platform::GameObject> label, bool beaten) {
    if (label) label->SetActive(beaten);
}
