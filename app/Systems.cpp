#include "app/Systems.h"

#include <stdexcept>

#include "app/GameSetup.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Device.h"
#include "engine/physics/Physics.h"
#include "engine/render/ColliderMesh.h"
#include "engine/render/Display.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace app {

Systems::Systems(engine::World& world, const Options& options) {
    engine::device::Device::Attach(world);
    // Templates and scenes name their layers, so the names come first.
    std::string layerError;
    if (!world.layers().readFile(options.resourcesDir + "/" + kLayerFile, layerError))
        throw std::runtime_error(layerError);

    engine::DisplayOptions display;
    display.headless = options.headless;
    display.window.width = options.width;
    display.window.height = options.height;
    std::string error;
    display_ = options.headless ? engine::Display::headless(options.width, options.height)
                                : engine::Display::open(display, &error);
    if (!display_)
        throw std::runtime_error("cannot open the window: " + error);
    pipeline_ = std::make_unique<engine::RenderPipeline>(world, *display_);
    ui_ = std::make_unique<engine::ui::UiSystem>(world);
    ui_->listenTo(*display_);

    engine::AudioSystem::Options audio;
    audio.headless = options.headless;
    audio.silent = options.headless; // headless runs open no sound device
    audio_ = std::make_unique<engine::AudioSystem>(audio);
    // Silent voices time their clips by the frames, not the wall clock.
    audio_->clock([&world] { return static_cast<double>(world.time().unscaledTime()); });

    physics_ = std::make_unique<engine::Physics>(world);
    physics_->meshFinder(engine::render::colliderMeshOf);
    engine::render::registerComponents(world.components());
    engine::audio::registerComponents(world.components()); // the targets' own sound sources
    engine::AnimationSystem::registerComponents(world.components());
    engine::AnimationSystem::install(world);
    engine::TweenSystem::install(world);

    // The game's components must be known before the first template is read.
    registerGame(world.components());
    assets_ = std::make_unique<engine::Assets>(
        world, engine::Assets::Folders{options.resourcesDir, options.streamingDir, options.persistentDir});
}

Systems::~Systems() = default;

} // namespace app
