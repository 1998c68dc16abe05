/*
 * Registers the screens' component classes by name and the factories of their mediators.
 * Components go into the registry passed in, while mediators go to MediatorPlug, keyed by a
 * MediatorEnum value. Nothing is built here: a factory lambda runs only when it is called later
 * with a name and a view object. The two kinds are independent, so adding a view does not add its
 * mediator.
 */
#include "src/screens/ScreenRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/core/MediatorPlug.h"
#include "src/screens/ArrowCountInfo.h"
#include "src/screens/ArrowRewardView.h"
#include "src/screens/ChallengeData.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/ChallengePage.h"
#include "src/screens/ChallengeView.h"
#include "src/screens/CurrencyView.h"
#include "src/screens/CustomerImage.h"
#include "src/screens/EnterView.h"
#include "src/screens/ErrorView.h"
#include "src/screens/GameBGView.h"
#include "src/screens/GameFailedView.h"
#include "src/screens/GameMediator.h"
#include "src/screens/GameQuitView.h"
#include "src/screens/GameRelifeView.h"
#include "src/screens/GameSuccessView.h"
#include "src/screens/GameView.h"
#include "src/screens/GiftBoxView.h"
#include "src/screens/HeartAddView.h"
#include "src/screens/HeartView.h"
#include "src/screens/MapPage.h"
#include "src/screens/MapView.h"
#include "src/screens/NetworkTipView.h"
#include "src/screens/OpenBoxCard.h"
#include "src/screens/OpenBoxView.h"
#include "src/screens/PageView.h"
#include "src/screens/PauseManager.h"
#include "src/screens/ScoreAnim.h"
#include "src/screens/ScoreInfo.h"
#include "src/screens/ScrollableAreaController.h"
#include "src/screens/ScrollableCell.h"
#include "src/screens/SettingView.h"
#include "src/screens/ShootMediator.h"
#include "src/screens/ShootSenceLoader.h"
#include "src/screens/ShootView.h"
#include "src/screens/SplashMediator.h"
#include "src/screens/SplashView.h"
#include "src/screens/StatuimProfilerTest.h"
#include "src/screens/WinOrLoseView.h"
// The persistent screens: the quit dialog and the loading overlay.
#include "src/screens/LoadingMediator.h"
#include "src/screens/LoadingView.h"
#include "src/screens/QuitMediator.h"
#include "src/screens/QuitView.h"
#include "src/screens/RateView.h"
// The in-match shop.
#include "src/screens/ModelPresentation.h"
#include "src/screens/ParamPlugin.h"
#include "src/screens/ShopView.h"
// The recorded-match list.
#include "src/screens/RecMediator.h"
#include "src/screens/RecView.h"
#include "src/screens/TimeRoundInfo.h"
#include "src/screens/TouchTipsManager.h"
#include "src/screens/UIShootResult.h"
#include "src/screens/UIWind_Indicator.h"
#include "src/screens/WinOrLoseView.h"

namespace Screens {

using Tarvo::Entity::MediatorEnum;
using Tarvo::Entity::MediatorPlug;

// No call here uses the result of another, and each name and each enum value appears once, so the
// grouping is for the reader and not an order the function relies on.
void registerScreens(engine::ComponentRegistry& registry) {
    // The name is a plain string that the compiler does not compare with the class, so a misspelt
    // one still builds. Here each string equals its class name letter for letter.
    registry.add<SplashView>("SplashView");
    registry.add<GameView>("GameView");
    registry.add<ErrorView>("ErrorView");
    registry.add<NetworkTipView>("NetworkTipView");
    registry.add<CurrencyView>("CurrencyView");
    registry.add<CustomerImage>("CustomerImage");
    registry.add<PolygonCollider2D>("PolygonCollider2D");
    registry.add<GameBGView>("GameBGView");
    // No header above bears this class's name, nor those of PolygonCollider2D, LoadingSlide and
    // ModelViewParam. They come in through the other headers, so removing an include that looks
    // unrelated can break this list.
    registry.add<GameResultView>("GameResultView");
    registry.add<WinOrLoseView>("WinOrLoseView");
    registry.add<GameRelifeView>("GameRelifeView");
    registry.add<GameQuitView>("GameQuitView");
    registry.add<GameSuccessView>("GameSuccessView");
    registry.add<GameFailedView>("GameFailedView");
    registry.add<EnterView>("EnterView");
    registry.add<MapView>("MapView");
    registry.add<HeartView>("HeartView");
    registry.add<SettingView>("SettingView");
    registry.add<ScoreAnim>("ScoreAnim");
    registry.add<StatuimProfilerTest>("StatuimProfilerTest");
    // The shooting screen's display.
    registry.add<ScoreInfo>("ScoreInfo");
    registry.add<TimeRoundInfo>("TimeRoundInfo");
    registry.add<UIShootResult>("UIShootResult");
    registry.add<UIWind_Indicator>("UIWind_Indicator");
    registry.add<TouchTipsManager>("TouchTipsManager");
    registry.add<PauseManager>("PauseManager");
    registry.add<ArrowCountInfo>("ArrowCountInfo");
    registry.add<ArrowRewardView>("ArrowRewardView");
    registry.add<ShootView>("ShootView");
    // The spelling is that of the class, and data that refers to this component by name has to use
    // the same letters.
    registry.add<ShootSenceLoader>("ShootSenceLoader");
    // The level map's pages and items.
    registry.add<ScrollableAreaController>("ScrollableAreaController");
    registry.add<ScrollableCell>("ScrollableCell");
    // Serves the recorded-match list as well: Rec and RecView hold a reference to a PageView, and
    // the item action is stored on it.
    registry.add<PageView>("PageView");
    registry.add<ChallengeItem>("ChallengeItem");
    // Added as a component like the items around it, although its name reads like plain data.
    registry.add<ChallengeData>("ChallengeData");
    // The persistent screens: the quit dialog and the loading overlay.
    registry.add<QuitView>("QuitView");
    registry.add<LoadingView>("LoadingView");
    registry.add<LoadingSlide>("LoadingSlide");
    registry.add<RateView>("RateView");
    // The in-match shop.
    registry.add<ShopView>("ShopView");
    registry.add<ParamPlugin>("ParamPlugin");
    registry.add<ModelPresentation>("ModelPresentation");
    registry.add<ModelViewParam>("ModelViewParam");
    // The recorded-match list.
    registry.add<Rec>("Rec");
    // Rec looks for this component inside the prefab it loads. If none is found there, Rec logs an
    // error and never sends RecUI, so the list stays unfilled; both classes have to be registered
    // for the screen to work.
    registry.add<RecView>("RecView");
    // The lambda captures nothing, so it can be kept and called long after this function has
    // returned.
    MediatorPlug::RegisterMediatorClass(
        MediatorEnum::Rec, [](const std::string& name, engine::GameObject& view) {
            // The view arrives as a reference, while the mediator's constructor takes a Ref, so
            // the object's address is wrapped here. The other factories below do the same.
            return std::make_shared<RecMediator>(name, engine::Ref<engine::GameObject>(&view));
        });
    // The enum value alone links a factory to its screen. The lambdas differ only in the class
    // they make, so when one is copied for a new screen, both the value and the class have to
    // change.
    MediatorPlug::RegisterMediatorClass(
        MediatorEnum::Quit, [](const std::string& name, engine::GameObject& view) {
            return std::make_shared<QuitMediator>(name, engine::Ref<engine::GameObject>(&view));
        });
    // The component side of this screen, LoadingView and LoadingSlide, is added further up with
    // the other persistent screens.
    MediatorPlug::RegisterMediatorClass(
        MediatorEnum::Loading, [](const std::string& name, engine::GameObject& view) {
            return std::make_shared<LoadingMediator>(name, engine::Ref<engine::GameObject>(&view));
        });
    registry.add<MapPage>("MapPage");
    registry.add<ChallengePage>("ChallengePage");
    // Needed by the recorded-match list too, where RecView::loadView passes its rows to a
    // ChallengeView.
    registry.add<ChallengeView>("ChallengeView");
    // Hearts and gift boxes.
    registry.add<HeartAddView>("HeartAddView");
    registry.add<OpenBoxView>("OpenBoxView");
    registry.add<OpenBoxCard>("OpenBoxCard");
    registry.add<GiftBoxView>("GiftBoxView");
    // Each call of a factory makes a new mediator, returned as a shared_ptr; the lambda keeps no
    // instance of its own.
    MediatorPlug::RegisterMediatorClass(
        MediatorEnum::Splash, [](const std::string& name, engine::GameObject& view) {
            return std::make_shared<SplashMediator>(name, engine::Ref<engine::GameObject>(&view));
        });
    MediatorPlug::RegisterMediatorClass(
        MediatorEnum::Shoot, [](const std::string& name, engine::GameObject& view) {
            return std::make_shared<ShootMediator>(name, engine::Ref<engine::GameObject>(&view));
        });
    // Only six enum values get a factory in this function. Views such as MapView, SettingView and
    // ShopView are added as components alone.
    MediatorPlug::RegisterMediatorClass(
        MediatorEnum::Game, [](const std::string& name, engine::GameObject& view) {
            return std::make_shared<GameMediator>(name, engine::Ref<engine::GameObject>(&view));
        });
}

} // namespace Screens
