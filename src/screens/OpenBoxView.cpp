/*
 * Awards a gift box and steps through showing it. onStart runs Open, which settles the pieces and
 * new bows, stores them on the player and asks for a save, so the card steps that follow only
 * replay results. addPieces is the queue OnFlyNewCard empties from the front, and showPieces lists
 * the bows of this box still incomplete. OnConfirm sends kReady and destroys the screen.
 */
#include "src/screens/OpenBoxView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "src/core/Core.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/GameMediator.h"
#include "src/screens/OpenBoxCard.h"
#include "src/shooting/FieldManager.h"

namespace {

bool owns(const Tarvo::Data::PlayerProxy& player, int id) {
    const auto& owned = player.curOwnedBow();
    return owned && std::find(owned->begin(), owned->end(), id) != owned->end();
}

} // namespace

OpenBoxView* OpenBoxView::Show() {
    return Screens::ComponentOf<OpenBoxView>(Screens::InstantiateDialog(kTemplate));
}

std::shared_ptr<engine::ui::Sprite>
OpenBoxView::BowPicture(const std::vector<std::shared_ptr<engine::ui::Sprite>>& list, int bowId) {
    // Pictures go by hundreds: 200 to 299 take entry 0, and 350 takes 350 / 100 - 2 = 1. Below 200
    // the index would be negative.
    if (bowId < 200)
        return nullptr;
    const size_t k = static_cast<size_t>(bowId / 100 - 2);
    return k < list.size() ? list[k] : nullptr;
}

void OpenBoxView::Open(Tarvo::Data::PlayerProxy& player, const Tarvo::Data::BowCfgProxy& bows,
                       engine::Random& random) {
    addPieces.clear();
    showPieces.clear();
    for (int32_t id : bows.getKey()) {
        if (owns(player, id))
            continue;
        const auto row = bows.get(id);
        BowPiecesInfo info;
        info.bowId = id;
        info.addNum = random.range(5, 7);
        info.originalNum = std::max(player.getBowPiecesCount(id), 0);
        info.totalNum = row ? row->Buy : 0;
        // With 12 of 20 and 5 more the bow stays at 17. With 16 and 5 more, 21 reaches 20: the bow
        // is won, its count is stored as 0 and the extra piece is dropped.
        info.isGetNewBow = info.originalNum + info.addNum >= info.totalNum;
        addPieces.push_back(info);
        int pieces = info.originalNum + info.addNum;
        if (!info.isGetNewBow) {
            showPieces.push_back(info);
            // The entry just pushed picks the card, so incomplete bows fill the cards from the
            // first with no gap.
            if (showPieces.size() <= collectCards.size())
                if (OpenBoxCard* card = collectCards[showPieces.size() - 1].get()) {
                    card->SetBowIcon(BowPicture(sprBowIcons, id));
                    card->SetProgress(pieces, info.totalNum);
                }
        } else {
            player.addNewEquip(id, Tarvo::EquipType::Bow);
            player.switchCurrentEquip(id, Tarvo::EquipType::Bow);
            // The next field preload builds the new bow.
            if (StaticObjectManager::goBow)
                engine::GameObject::destroy(StaticObjectManager::goBow.get());
            pieces = 0;
        }
        player.setBowPiecesCount(id, pieces);
        // Tested after the count is stored, so the last bow of the box is kept too.
        if (static_cast<int>(addPieces.size()) >= kBowsPerBox)
            break;
    }
    // New bows go last, so the queue ends on them; within each group lower ids come first.
    std::stable_sort(addPieces.begin(), addPieces.end(), [](const BowPiecesInfo& a, const BowPiecesInfo& b) {
        if (a.isGetNewBow != b.isGetNewBow)
            return !a.isGetNewBow;
        return a.bowId < b.bowId;
    });
    // A further box while any bow is still to be won, also beyond the two this one touched.
    bool bowLeft = false;
    // Ownership is asked again after the awards, so a box that gives the last bow sets the box
    // level to -1 and leaves IsShowRewardBoxAnim as it was.
    for (int32_t id : bows.getKey())
        bowLeft = bowLeft || !owns(player, id);
    player.curBoxLevel(bowLeft ? player.maxlevel() + LevelCountPerBox : -1);
    player.asyncSave();
    // MapView::afterMatch reads this flag on a later build to play the marker move that follows a
    // box.
    if (bowLeft)
        GameMediator::IsShowRewardBoxAnim = true;
    if (engine::Animator* a = animator())
        a->setInteger("ShowCardCount", static_cast<int>(showPieces.size()));
}

void OpenBoxView::onStart() {
    auto* player = Screens::Player();
    auto* core = TarvoCore::Core::DCore;
    auto* bows =
        core ? core->getConfigProxy<Tarvo::Data::BowCfgProxy>(Tarvo::Data::DataSource::FromLocal) : nullptr;
    if (!player || !bows) {
        engine::log::error("OpenBoxView: no player data or bow table");
        return;
    }
    Open(*player, *bows, engine::World::current().random());
}

engine::Animator* OpenBoxView::animator() {
    if (!animatorLooked_) {
        animatorLooked_ = true;
        _animator = gameObject().get<engine::Animator>();
    }
    return _animator;
}

void OpenBoxView::showCard(OpenBoxCard& card, const BowPiecesInfo& info, int current) {
    card.SetBowIcon(BowPicture(sprBowIcons, info.bowId));
    card.SetProgress(current, info.totalNum);
}

void OpenBoxView::OnOpenClick() {
    if (engine::Animator* a = animator())
        a->setTrigger("OpenBox");
}

void OpenBoxView::OnFlyNewCard() {
    if (addPieces.empty())
        return;
    // Copied, since the erase would leave a reference to the front dangling. CardCount below is
    // then the number still waiting.
    const BowPiecesInfo info = addPieces.front();
    addPieces.erase(addPieces.begin());
    // Starts at the count before the box. OnCollectCard adds one piece a call, so with 5 added it
    // takes five calls to bring 12 up to 17.
    if (animCard)
        showCard(*animCard, info, info.originalNum);
    if (engine::Animator* a = animator()) {
        a->setInteger("CardCount", static_cast<int>(addPieces.size()));
        a->setBool("IsGetNewBow", info.isGetNewBow);
        a->setInteger("PiecesCount", info.addNum);
    }
    if (imgBow) {
        imgBow->gameObject().setActive(info.isGetNewBow);
        if (info.isGetNewBow) {
            OpenBoxCard::ShowPicture(imgBow.get(), BowPicture(sprBows, info.bowId));
            imgBow->setNativeSize();
        }
    }
    for (const auto& card : flyPieceCards)
        if (card)
            card->SetBowIcon(BowPicture(sprBowIcons, info.bowId));
}

void OpenBoxView::OnCollectCard() {
    if (animCard)
        animCard->UpProgress(1, kCollectSeconds);
}

void OpenBoxView::OnConfirm() {
    Screens::Send(GameMediator::kReady);
    engine::GameObject::destroy(&gameObject());
}

// The strings are the names these steps are called by, so renaming a method must leave its string
// alone.
void OpenBoxView::bindMethods() {
    bindMethod("OnOpenClick", [this] { OnOpenClick(); });
    bindMethod("OnFlyNewCard", [this] { OnFlyNewCard(); });
    bindMethod("OnCollectCard", [this] { OnCollectCard(); });
    bindMethod("OnConfirm", [this] { OnConfirm(); });
    bindMethod("OnOpenBox", [this] { OnOpenBox(); });
    bindMethod("OnGetNewBow", [this] { OnGetNewBow(); });
    bindMethod("OnShowAllCard", [this] { OnShowAllCard(); });
}

void OpenBoxView::serialize(engine::FieldArchive& ar) {
    ar("imgBow", imgBow)("animCard", animCard)("collectCards", collectCards)("flyPieceCards", flyPieceCards);
    ar("sprBowIcons", sprBowIcons)("sprBows", sprBows);
}
