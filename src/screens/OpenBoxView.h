#pragma once
// The box-opening screen. When it starts it decides and saves the whole
// box: pieces for up to two bows the player does not own yet (a bow whose
// pieces reach its price becomes owned and equipped) and the level of the
// next box. Its animation then plays those decisions out: the open button
// and clip events fly each bow's card in and collect its pieces.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Random;
namespace ui {
class Image;
class Sprite;
} // namespace ui
} // namespace engine
namespace Tarvo::Data {
class PlayerProxy;
class BowCfgProxy;
} // namespace Tarvo::Data

class OpenBoxCard;

// One bow's share of a box.
struct BowPiecesInfo {
    int bowId = 0;
    int originalNum = 0; // pieces before the box
    int addNum = 0;      // pieces the box adds
    int totalNum = 0;    // pieces that complete the bow (its price)
    bool isGetNewBow = false;
    bool operator==(const BowPiecesInfo&) const = default;
};

class OpenBoxView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/OpenBoxView";
    static constexpr int LevelCountPerBox = 5;
    static constexpr int kBowsPerBox = 2;
    static constexpr float kCollectSeconds = 0.27f;

    engine::Ref<engine::ui::Image> imgBow;
    engine::Ref<OpenBoxCard> animCard;
    std::vector<engine::Ref<OpenBoxCard>> collectCards;
    std::vector<engine::Ref<OpenBoxCard>> flyPieceCards;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprBowIcons;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprBows;
    std::vector<BowPiecesInfo> addPieces;
    std::vector<BowPiecesInfo> showPieces;

    static OpenBoxView* Show();
    // Entry id / 100 - 2 of a bow picture list for ids from 200, when the list reaches it.
    static std::shared_ptr<engine::ui::Sprite>
    BowPicture(const std::vector<std::shared_ptr<engine::ui::Sprite>>& list, int bowId);

    // The box's decisions, made and saved once when the screen starts.
    void Open(Tarvo::Data::PlayerProxy& player, const Tarvo::Data::BowCfgProxy& bows, engine::Random& random);

    void OnOpenClick();
    void OnFlyNewCard();
    void OnCollectCard();
    void OnConfirm();
    void OnOpenBox() {}
    void OnGetNewBow() {}
    void OnShowAllCard() {}

    void onStart() override;
    void bindMethods() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Animator* animator();
    void showCard(OpenBoxCard& card, const BowPiecesInfo& info, int current);

    engine::Animator* _animator = nullptr;
    bool animatorLooked_ = false;
};
