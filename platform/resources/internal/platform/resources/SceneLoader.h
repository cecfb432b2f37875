#pragma once
// Scene files (content/scenes/<Name>.json) and templates: a tree of objects with names, active
// flags, placements and components with their authored fields, references by path.
//
//     {"objects": [{"name": "Camera", "active": true, "position": [0, 0, -10], "rotation": 0,
//                   "scale": [1, 1, 1], "components": [{"type": "Camera", "orthographicSize": 5}],
//                   "children": []}]}
#include <filesystem>
#include <string>

namespace platform {

class Engine;
class Scene;
class GameObject;
class ScenePreparation;

class SceneLoader {
public:
    // Reads content/scenes/build.json (the ordered scene list) and installs Prepare.
    static void Install(Engine& engine);
    // The steps that load content/scenes/<Name>.json into `scene`: read and check the file, then
    // one step for each file of a prepared kind and each template that it names, then build the
    // objects; the steps throw LoadError.
    static void Prepare(Engine& engine, Scene& scene, ScenePreparation& preparation);
    // Builds the objects of a scene file into `scene`; throws LoadError, also when a component
    // refuses its authored values (see TypeInfo::check).
    static void Build(Engine& engine, Scene& scene, const std::filesystem::path& file);
    // Builds a template (an object tree that belongs to no scene); throws LoadError.
    static GameObject& BuildTemplate(Engine& engine, const std::filesystem::path& file);
};

}  // namespace platform
