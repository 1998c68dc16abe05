#pragma once
// Every engine system the executable runs, plugged into one world: the
// display (a window, or headless with a virtual screen), rendering, input and
// the UI, audio, physics, animation, tweens, the device services and the
// assets. Created right after the world and destroyed before it.

#include <memory>
#include <string>

namespace engine {
class World;
class Physics;
class Display;
class RenderPipeline;
class AudioSystem;
class Assets;
namespace ui {
class UiSystem;
}
} // namespace engine

namespace app {

class Systems {
public:
    struct Options {
        bool headless = false;
        int width = 1280;
        int height = 720;
        std::string resourcesDir;  // the built-in resources
        std::string streamingDir;  // the package's streaming-assets folder
        std::string persistentDir; // where bundles and saves live
    };

    // The layer names, below the built-in resources.
    static constexpr const char* kLayerFile = "Settings/Layers.json";

    // Throws std::runtime_error when the layer file cannot be read or the
    // window cannot be opened.
    Systems(engine::World& world, const Options& options);
    ~Systems();
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    engine::Display& display() const { return *display_; }
    engine::RenderPipeline& pipeline() const { return *pipeline_; }
    engine::Assets& assets() const { return *assets_; }
    engine::ui::UiSystem& ui() const { return *ui_; }

private:
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<engine::RenderPipeline> pipeline_;
    std::unique_ptr<engine::ui::UiSystem> ui_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::Physics> physics_;
    std::unique_ptr<engine::Assets> assets_;
};

} // namespace app
