/*
 * Checks how a mesh renderer draws its material's texture as a flat rectangle, and how materials
 * are copied. The scene tests build an object, step the engine for one frame and probe the pixels;
 * the last test needs no scene and works on materials alone.
 */
#include <gtest/gtest.h>

#include "SceneRenderTestSupport.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

using namespace platform::testing;

TEST(MeshRendererScene, DrawsTheMainTextureOverTheBounds) {
    RenderScene scene;
    WritePng(scene.dir.file("tex.png"), 4, 4, [](int, int y) { return y < 2 ? red : blue; });
    auto material = std::make_shared<Material>();
    material->mainTexture(ImageAssets::LoadTexture(scene.dir.file("tex.png")));
    GameObject& object = GameObject::Create("Mesh");
    object.transform().position({1, 0, 0});
    auto* mesh = object.AddComponent<MeshRenderer>();
    mesh->size({2, 1});
    mesh->sharedMaterial(material);

    const PixelBuffer frame = scene.Frame();

    // At 100 pixels per unit the 2 x 1 mesh at (1, 0) covers x 640 to 840 and y 310 to 410, with
    // red above y = 360. The black probes lie five pixels outside.
    EXPECT_EQ(frame.at(645, 320), red);
    EXPECT_EQ(frame.at(835, 320), red);
    EXPECT_EQ(frame.at(740, 400), blue);
    EXPECT_EQ(frame.at(635, 360), black);
    EXPECT_EQ(frame.at(845, 360), black);
    EXPECT_EQ(frame.at(740, 305), black);
}

TEST(MeshRendererScene, ChangingTheOwnMaterialsTextureShowsTheNewOne) {
    RenderScene scene;
    auto* mesh = GameObject::Create("Mesh").AddComponent<MeshRenderer>();
    EXPECT_EQ(scene.Frame().at(640, 360), black) << "no texture, nothing drawn";

    mesh->material().mainTexture(scene.Solid(green)->texture());
    EXPECT_EQ(scene.Frame().at(640, 360), green);
    mesh->material().mainTexture(scene.Solid(red)->texture());
    // On a mesh 100 pixels wide around x = 640, a quarter from the left ends at 615, between the
    // two probes below.
    mesh->material().SetFloat("_Horizontal", 0.25f);
    const PixelBuffer frame = scene.Frame();
    EXPECT_EQ(frame.at(600, 360), red);
    EXPECT_EQ(frame.at(620, 360), black);
}

TEST(MaterialCopy, IsSeparateFromItsOriginal) {
    Material original;
    original.name("Bar");
    original.SetFloat("_Horizontal", 1);
    const auto copy = Material::CopyOf(original);
    copy->SetFloat("_Horizontal", 0.4f);
    copy->SetFloat("_Other", 2);

    EXPECT_EQ(original.GetFloat("_Horizontal"), 1);
    // Adding a property to the copy must not create it in the original, not even with a zero
    // value.
    EXPECT_FALSE(original.HasProperty("_Other"));
    EXPECT_EQ(copy->GetFloat("_Horizontal"), 0.4f);
    // A name that was never set reads as 0, so HasProperty is needed to tell it from a stored 0.
    EXPECT_EQ(copy->GetFloat("_Missing"), 0);
    EXPECT_EQ(copy->name(), "Bar (Instance)");
}

}  // namespace
}  // namespace platform
