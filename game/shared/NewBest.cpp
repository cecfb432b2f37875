#include "game/shared/NewBest.h"

#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"

void ShowNewBest(platform::Ref<platform::GameObject> label, bool beaten) {
    if (!label) return;
    label->SetActive(beaten);
    if (beaten && Tovi::PoolManager::instance())
        Tovi::Pool::GetPool(Tovi::PoolList::WeekPassedEffect, label->transform().position(), 0);
}
