#include <gtest/gtest.h>

#include <set>
#include <string>

#include "src/core/EventsEnum.h"
#include "src/core/UMessage.h"

// The names are what senders and handlers agree on (and what recordings and
// plug-ins may name): each constant keeps its text, and no two notification
// names coincide.
TEST(UMessage, EveryNameKeepsItsText) {
    const std::pair<const char*, const char*> names[] = {
        {EventsEnum::STARTUP, "startup"},
        {UMessage::ConfigReaded, "cred"},
        {UMessage::GameUI, "ready"},
        {UMessage::RecUI, "wready"},
        {UMessage::RecAll, "reca"},
        {UMessage::RecOne, "reco"},
        {UMessage::RecStart, "recs"},
        {UMessage::ShootReady, "sready"},
        {UMessage::ShootEnd, "free"},
        {UMessage::Explode, "ex"},
        {UMessage::Relife, "Relife"},
        {UMessage::MatchEnd, "MatchEnd"},
        {UMessage::QuitView, "quit"},
        {UMessage::LoadingView, "loading"},
        {UMessage::LoadingPro, "loadpro"},
        {UMessage::LoadingMute, "loadmute"},
        {UMessage::RoundTimeUp, "RoundTimeUp"},
        {UMessage::BulletHit, "BulletHit"},
        {UMessage::HitHostage, "HitHostage"},
    };
    std::set<std::string> seen;
    for (const auto& [constant, text] : names) {
        EXPECT_STREQ(constant, text);
        EXPECT_TRUE(seen.insert(constant).second) << constant;
    }
    EXPECT_STREQ(UMessage::MUTE, "mute");
    EXPECT_STREQ(UMessage::UNMUTE, "unmute");
    EXPECT_STREQ(UMessage::Show, "in");
    EXPECT_STREQ(UMessage::Hide, "out");
}
