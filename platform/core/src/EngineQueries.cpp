// How the game finds the engine's live objects: every object of the loaded scenes, their roots,
// and one object by its path or the end of its path.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

std::vector<GameObject*> Engine::AllObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    // Every object may be met: one list of that size rather than doubling it on the way.
    if (includeInactive) out.reserve(objects_.size());
    // A destroyed object's subtree is skipped whole, whatever was moved under it since.
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (o.destroying_ || (!includeInactive && !o.activeSelf_)) return;
        out.push_back(&o);
        for (Transform* child : o.transform_.children()) visit(child->gameObject());
    };
    auto collect = [&](const Scene& scene) {
        for (GameObject* root : scene.roots_) visit(*root);
    };
    collect(*scenes_.activeScene());
    collect(const_cast<SceneManager&>(scenes_).persistentScene());
    return out;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (const Scene* scene : {scenes_.activeScene(), &const_cast<SceneManager&>(scenes_).persistentScene()})
        for (GameObject* root : scene->roots_)
            if (!root->destroying_ && root->activeSelf()) out.push_back(root);
    return out;
}

GameObject* Engine::FindByPathSuffix(std::string_view path) const {
    for (GameObject* object : AllObjects(false)) {
        const std::string full = object->path();
        if (full == path) return object;
        if (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/')
            return object;
    }
    return nullptr;
}

namespace {

// The first active object at or under `object`, depth first, whose path from `object` down is
// `rest`: names are matched along the path rather than whole paths built for every object.
GameObject* findAlong(GameObject& object, std::string_view rest) {
    if (object.destroying() || !object.activeSelf()) return nullptr;
    const std::string& name = object.name();
    if (!rest.starts_with(name)) return nullptr;
    if (rest.size() == name.size()) return &object;
    if (rest[name.size()] != '/') return nullptr;
    const std::string_view below = rest.substr(name.size() + 1);
    for (Transform* child : object.transform().children())
        if (GameObject* found = findAlong(child->gameObject(), below)) return found;
    return nullptr;
}

}  // namespace

// The same object as the first of AllObjects() whose path() is `path`.
GameObject* Engine::Find(std::string_view path) const {
    const Scene* active = scenes_.activeScene();
    const Found now{{}, nullptr, Transform::hierarchyChanges(), Named::renames(), GameObject::presenceChanges(), active};
    auto same = [&now](const Found& f) {
        return f.hierarchy == now.hierarchy && f.renames == now.renames && f.presence == now.presence &&
               f.active == now.active;
    };
    if (!found_.empty() && !same(found_.front())) found_.clear();
    for (const Found& f : found_)
        if (f.path == path) return f.object;
    GameObject* object = nullptr;
    const Scene* persistent = &const_cast<SceneManager&>(scenes_).persistentScene();
    for (const Scene* scene : {active, persistent}) {
        for (GameObject* root : scene->roots_)
            if ((object = findAlong(*root, path))) break;
        if (object) break;
    }
    // A few paths at a time: those asked for every frame.
    constexpr size_t kKept = 8;
    if (found_.size() < kKept) found_.push_back({std::string(path), object, now.hierarchy, now.renames, now.presence, active});
    return object;
}

}  // namespace platform
