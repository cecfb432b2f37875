#pragma once
// Placed in the first scene that shows ads: initializes one ad network once per process. The
// first of a kind survives scene loads; a later one removes its own object as it wakes.
#include "Tovi/core/ManagerSingleton.h"

template <class T>
class AdsInitiator : public Tovi::ManagerSingleton<T> {
public:
    // Before the first frame.
    void Start() override { Init(); }
    virtual void Init() = 0;

protected:
    AdsInitiator() = default;
};
