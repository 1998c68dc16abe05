#pragma once
// The fixed tuning values of shooting, the following camera and slow motion,
// and the three vectors that the field and the shooter set at run time.

#include <cstdint>

#include <glm/vec3.hpp>

class MagicNum {
public:
    MagicNum() = delete;

    // Step of the following camera towards its goal when it may not jump there.
    static constexpr float TRACTOR_FACTOR = 0.1f;
    // Ratio of real to shown wind (the wind uses its own factors).
    static constexpr float WIND_FACTOR_IN_REALITY = 0.526f;
    // The greatest distance of the arrow's flight sound.
    static constexpr float ARROW_FLY_MAXIMUM_SOUND = 50.0f;
    // Depth beyond the farthest target at which a missed shot is caught.
    static constexpr float MISS_TARGET_OFSSET = 130.0f;
    // Height and depth of the following camera's offsets behind a point.
    static constexpr float TRACT_CAMERA_OFFSET_HEIGHT = 2.0f;
    static constexpr float TRACT_CAMERA_OFFSET_Z = -10.0f;
    // Depth margin of the following camera's moves.
    static constexpr float TRACK_DISTANCE = 30.0f;
    // Seconds: before the camera moves after a collision, of its move to a
    // struck target, of its wait after a miss and after a treasure hit.
    static constexpr float TRACK_CAMERA_START_DELAY = 0.2f;
    static constexpr float TRACK_CAMERA_TRACK_DURATION = 1.5f;
    static constexpr float TRACK_CAMERA_MISS_TARGET_DURATION = 0.6f;
    static constexpr float TRACK_CAMERA_TREASURE = 0.1f;
    // The eye camera's field of view when fully zoomed in for the aim.
    static constexpr float DRAW_CAMERA_FOV = 34.0f;
    // Play speed of the arrow's spin clip in flight.
    static constexpr float ARROW_FLIGHT_ROTATE_SPEED = 3.0f;
    // Gravity of the projectile shot, world units per second squared.
    static constexpr float ARROW_FLIGHT_GRAVITY = -30.0f;
    // Frames between the bow's shoot and the arrow's departure.
    static constexpr int32_t BOW_LOOSE_FRAME = 3;
    // Inner and outer ratio of a renderer's fade-out.
    static constexpr float Render_Disappear_Radio_In = 1.5f;
    static constexpr float Render_Disappear_Radio_Out = 3.5f;
    // Distance, in crosshair radii, over which the aim assistant's strength falls.
    static constexpr float Finger_AimCenter_Distance = 6.0f;
    // The aim's greatest rotation speed.
    static constexpr float AIM_MAX_ROTATE_SPEED = 0.5f;
    // Depth in front of the eye camera at which the ready spark shows.
    static constexpr float ShootReadySpark = 3.5f;
    // The crosshair's radius in world units.
    static constexpr float CrossHair_Radius = 0.1f;
    // How far the aim assistant's view moves sideways for a left hand.
    static constexpr int32_t UI_ASSISTANT_MOVEX = 20;
    static constexpr float Camera_Height = 0.0f;
    // Seconds between the successive sounds of a target's effects.
    static constexpr float Min_AUDIO_INVERVAL = 0.07f;
    // Seconds the round end allows for explosions, and the match end.
    static constexpr float ExplodeTime = 1.3f;
    static constexpr float MatchEndTime = 1.3f;
    // Slow motion: its time scale, its length in real seconds, and how many
    // results must come before the final target for it to start.
    static constexpr float BulletTimeScale = 0.05f;
    static constexpr float BulletTimeDuration = 1.0f;
    static constexpr int32_t BulletTimeMinNum = 5;

    // The shooter's initial rotation (Euler angles) in the current field.
    static inline glm::vec3 ShooterInitAngle{0.0f, 0.0f, 0.0f};
    // From the shooter, in its rotation, to where enemy bullets strike.
    static inline const glm::vec3 BulletHitOffset{0.0f, 0.0f, 7.0f};
    // Where enemy bullets strike the player; set by the hand switch.
    static inline glm::vec3 BulletHitPos = BulletHitOffset;
};
