#pragma once
// The loaders of the standard asset kinds, by the module whose types they make.
//   scene side:  ".template" (Template), ".scene" (SceneAsset)   — JSON
//   render:      ".gltf", ".glb" (Mesh) and the built-in primitives
//                "Primitives/<Box|Sphere|...>"; ".png", ".jpg" (Texture);
//                ".material" (Material, JSON); ".shader" (Shader, JSON)
//   audio:       ".wav", ".ogg" (AudioClip)
//   animation:   ".anim" (AnimationClip, JSON); ".curve" (CurveAsset, JSON);
//                ".controller" (AnimatorController, JSON, clips by resource path)
//   ui:          ".sprite" (Sprite, JSON: a region of a picture); a picture
//                file asked for as a Sprite is one whole sprite

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/assets/AssetKinds.h"

namespace engine::loaders {

void addSceneKinds(AssetKinds& kinds);
void addMediaKinds(AssetKinds& kinds);
void addRenderKinds(AssetKinds& kinds);
void addAudioKinds(AssetKinds& kinds);
void addAnimKinds(AssetKinds& kinds);
void addUiKinds(AssetKinds& kinds);

// Parses a JSON file; nullopt with one log line naming the file when it is not JSON.
std::optional<nlohmann::json> parseJson(const io::Bytes& bytes, const LoadContext& context);

} // namespace engine::loaders
