/*
 * Works out from a match result which state the box plays, and updates the player's reward bow and
 * code count on the way. Show changes stored progress as well as the display, so a second call for
 * the same new level counts again. When the codes are complete, the open button leads to openBox;
 * the code animation and the delayed opening run as routines.
 */
#include "src/screens/GiftBoxView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "src/core/Core.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/DataCore.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/OpenBoxCard.h"
#include "src/screens/OpenBoxView.h"
#include "src/shooting/FieldManager.h"

using Tarvo::Protobuf::Enum_RewardType;

void GiftBoxView::onCreate() {
    animator = gameObject().get<engine::Animator>();
}

// The enum value goes to the animator as a plain number, so the order of BoxState must match the
// states set up there.
void GiftBoxView::setState(BoxState s) {
    state_ = s;
    if (animator)
        animator->setInteger("State", static_cast<int>(s));
}

bool GiftBoxView::Show(const Tarvo::Data::PlayerShootParam& result,
                       engine::Ref<engine::GameObject> nextButton) {
    gameObject().setActive(true);
    btnNext = std::move(nextButton);
    auto* player = Screens::Player();
    auto* challenges = Screens::Challenges();
    auto* core = TarvoCore::Core::DCore;
    auto* bows =
        core ? core->getConfigProxy<Tarvo::Data::BowCfgProxy>(Tarvo::Data::DataSource::FromLocal) : nullptr;
    const auto row = challenges ? challenges->get(result.level) : nullptr;
    if (!row || !player)
        return false;
    // Both values are read before anything changes: c is the number of codes held before this
    // match. With c at 2, slots 0 and 1 are switched on.
    const int b = player->RewardBowId();
    const int c = player->RewardCodeCount();
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i])
            codes[i]->gameObject().setActive(static_cast<int>(i) < c);
    // A level that is not new shows the codes collected so far and changes no progress.
    if (!result.isNewLevel) {
        setState(BoxState::Code);
        return true;
    }
    switch (row->RewardType) {
    case Enum_RewardType::None:
        if (!bows || !bows->ContainsKey(b))
            return false;
        setState(BoxState::Code);
        break;
    case Enum_RewardType::GiftBox:
        setState(BoxState::Get);
        // The bow is only noted here; it is handed over when the codes are complete.
        player->RewardBowId(row->RewardBow);
        break;
    case Enum_RewardType::Code:
        setState(BoxState::Code);
        // Slots count from 0, so index c is the place of the code just won. The range test covers
        // a stored count beyond the slots.
        if (c >= 0 && c < static_cast<int>(codes.size()) && codes[static_cast<size_t>(c)]) {
            codes[static_cast<size_t>(c)]->gameObject().setActive(true);
            startRoutine(playCode(codes[static_cast<size_t>(c)]));
        }
        // With five codes per box, c at 3 stores 4 and stops here, while c at 4 goes on to hand
        // over the bow.
        if (c + 1 < Tarvo::Data::PlayerProxy::CodeCountPerBox) {
            player->RewardCodeCount(c + 1);
            break;
        }
        if (!bows || !bows->ContainsKey(b))
            return false;
        Screens::OnClick(btnOpen, [this] { openBox(); });
        // Next stays hidden until openBox brings it back, so the box is opened first.
        if (btnNext)
            btnNext->setActive(false);
        player->addNewEquip(b, Tarvo::EquipType::Bow);
        player->switchCurrentEquip(b, Tarvo::EquipType::Bow);
        if (StaticObjectManager::goBow)
            engine::GameObject::destroy(StaticObjectManager::goBow.get());
        // The stored bow and the code count both go back to 0 for the next box; the picture below
        // still uses the local b.
        player->RewardBowId(0);
        if (animator)
            animator->setTrigger("Ready");
        OpenBoxCard::ShowPicture(imgBow.get(), OpenBoxView::BowPicture(bowSprites, b));
        player->RewardCodeCount(0);
        break;
    default:
        break;
    }
    player->asyncSave();
    return true;
}

engine::Routine GiftBoxView::playCode(engine::Ref<engine::ui::Image> slot) {
    const auto own = slot ? slot->sprite() : nullptr;
    engine::Time& clock = engine::World::current().time();
    const float t0 = clock.time();
    // At 0.25 s a frame, 2 s make about eight frames, and the remainder repeats a shorter sprite
    // list. An empty list ends the loop at once, which also keeps the remainder from dividing by
    // zero.
    for (size_t k = 0; !codeSprites.empty() && clock.time() - t0 < kCodeAnimSeconds; ++k) {
        if (slot)
            slot->sprite(codeSprites[k % codeSprites.size()]);
        co_yield engine::seconds(kCodeFrameSeconds);
    }
    // The slot gets back the sprite it had before, unless it was destroyed during a wait.
    if (slot)
        slot->sprite(own);
}

void GiftBoxView::openBox() {
    if (btnNext)
        btnNext->setActive(true);
    setState(BoxState::Open);
}

void GiftBoxView::DelayOpenBox(float delay) {
    startRoutine(delayedOpen(delay));
}

engine::Routine GiftBoxView::delayedOpen(float delay) {
    co_yield engine::seconds(delay);
    setState(BoxState::Open);
}

void GiftBoxView::serialize(engine::FieldArchive& ar) {
    ar("btnOpen", btnOpen)("imgBow", imgBow)("CodesRoot", CodesRoot)("codes", codes);
    ar("codeSprites", codeSprites)("bowSprites", bowSprites)("btnNext", btnNext);
}
