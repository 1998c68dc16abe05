// The level-editor adapter, built as an editor host would build it.

#include <gtest/gtest.h>

#include "BetweenFixture.h"
#include "engine/base/Log.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"
#include "src/data/ChallengeProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/EditAdapterMediator.h"
#include "src/targets/EditorData.h"

namespace screentest {
namespace {

// The two tests send one and the same notification and differ in whether the parent object carries
// the battle-level component.
class EditAdapter : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        ASSERT_TRUE(open());
        keptGlobalRoot();
    }
    // The host: a parent (with the battle-level component when asked) and the adapter's view under it.
    void host(bool withLevel) {
        engine::GameObject& parent = engine::GameObject::create("EditorLevel");
        // The component is in place before the mediator is registered. It holds the row with key
        // 1, which the first test later expects as the chosen field.
        if (withLevel)
            parent.add<Tarvo::Editor::EditorBattleLevelProxy>().challengeCfg = Screens::Challenges()->get(1);
        // The mediator is handed this child object, not the parent that carries the component.
        engine::GameObject& view = engine::GameObject::create("Adapter", &parent);
        VexaFacade::Instance()->RegisterMediator(std::make_shared<EditAdapterMediator>(
            EditAdapterMediator::NAME, engine::Ref<engine::GameObject>(&view)));
    }
};

TEST_F(EditAdapter, CredStartsTheNamedChallengeWithTheCurrentEquipmentAndNoHeart) {
    host(true);
    // Challenge 0, seed 0 and mode Watch all differ from what is expected after the notification,
    // so the checks below cannot pass on values left by create.
    player->create(0, 0, 0, 0, 0, Tarvo::Data::Hand::LeftHand, 0, Tarvo::Data::GameMode::Watch);
    const int hearts = player->GetHeart();
    engine::log::Capture log;
    VexaFacade::Instance()->SendNotification(UMessage::ConfigReaded);
    EXPECT_TRUE(log.contains(EditAdapterMediator::kConfigRead));
    const Tarvo::Data::PlayerParameter& p = player->param();
    EXPECT_EQ(p.choosenFieldID, 1);
    EXPECT_EQ(p.mode, Tarvo::Data::GameMode::Play);
    EXPECT_EQ(p.bow_id, player->curBow());
    EXPECT_EQ(p.arm_id, player->curArm());
    EXPECT_EQ(p.hand, player->curHand());
    // Seed 0 went in through create, so any other value shows that it was replaced.
    EXPECT_NE(p.seed, 0);
    EXPECT_TRUE(log.contains("Field preload")); // the preload began
    EXPECT_EQ(player->GetHeart(), hearts);
    VexaFacade::Instance()->SendNotification("ready"); // other names are ignored
}

TEST_F(EditAdapter, WithoutTheBattleLevelComponentOnlyTheLineIsWritten) {
    host(false);
    // Seed 5 is a marker: a match started by the notification would replace it, so reading 5 again
    // shows that the parameters were left alone.
    player->create(0, 0, 0, 0, 0, Tarvo::Data::Hand::LeftHand, 5, Tarvo::Data::GameMode::Watch);
    // Capturing starts after create, so the missing preload line speaks for the notification
    // alone.
    engine::log::Capture log;
    VexaFacade::Instance()->SendNotification(UMessage::ConfigReaded);
    EXPECT_TRUE(log.contains(EditAdapterMediator::kConfigRead));
    EXPECT_EQ(player->param().seed, 5);
    EXPECT_FALSE(log.contains("Field preload"));
}

} // namespace
} // namespace screentest
