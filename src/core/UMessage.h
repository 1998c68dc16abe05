#pragma once
// The names of every notification the screens, the start-up commands and the
// gameplay objects send one another (and the body and type values some of
// them carry). Senders and handlers use these constants, never the strings.

class UMessage {
public:
    static constexpr const char* ConfigReaded = "cred";
    static constexpr const char* GameUI = "ready";
    static constexpr const char* RecUI = "wready";
    static constexpr const char* RecAll = "reca";
    static constexpr const char* RecOne = "reco";
    static constexpr const char* RecStart = "recs";
    static constexpr const char* ShootReady = "sready";
    static constexpr const char* ShootEnd = "free";
    static constexpr const char* Explode = "ex";
    static constexpr const char* Relife = "Relife";
    static constexpr const char* MatchEnd = "MatchEnd";
    static constexpr const char* QuitView = "quit";
    static constexpr const char* LoadingView = "loading";
    static constexpr const char* LoadingPro = "loadpro";
    static constexpr const char* LoadingMute = "loadmute";
    static constexpr const char* RoundTimeUp = "RoundTimeUp";
    static constexpr const char* BulletHit = "BulletHit";
    static constexpr const char* HitHostage = "HitHostage";
    // Body values.
    static constexpr const char* MUTE = "mute";
    static constexpr const char* UNMUTE = "unmute";
    // Type values.
    static constexpr const char* Show = "in";
    static constexpr const char* Hide = "out";
};
