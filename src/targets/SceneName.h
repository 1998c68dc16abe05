#pragma once
// The scene names of the game and the list of shooting-field scenes.

#include <array>
#include <string_view>

class SceneName {
public:
    static constexpr const char* SplashScene = "Splash";
    static constexpr const char* GameScene = "Game";
    static constexpr const char* ShootScene = "Shoot";
    static constexpr const char* RecScene = "Rec";
    static constexpr const char* Bake_Military = "Bake_Military";
    static constexpr const char* Bake_Garage = "Bake_Garage";
    static constexpr const char* Bake_Harbour = "Bake_Harbour";
    static constexpr const char* Bake_OutFactory_Day = "Bake_OutFactory_Daylight";
    static constexpr const char* Bake_OutFactory_Night = "Bake_OutFactory_night";
    static constexpr const char* Bake_FactoryII = "Bake_FactoryII";

    // The six baked field scenes, in this order ("Shoot" is not one of them).
    static constexpr std::array<const char*, 6> ShootFields = {
        Bake_Garage, Bake_Harbour, Bake_Military, Bake_OutFactory_Day, Bake_OutFactory_Night, Bake_FactoryII};

    // True when `cur` equals one of ShootFields exactly (case-sensitive).
    static bool isShootingScene(std::string_view cur);
};
