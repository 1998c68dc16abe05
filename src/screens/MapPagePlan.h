#pragma once
// The plan of the level map: which challenges go on which page slot, where
// the marker stands and how far the map scrolls. Pages are whole: building
// stops at the start of a page once the challenges up to ten beyond the
// highest cleared one are placed. Page templates are used in turn, the
// first slot of the first page stays free. The map's view turns the plan
// into recycled page cells.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "src/data/proto/ProConfigRows.h"

class MapPagePlan {
public:
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;
    // Slot positions of each page template, in child order.
    using Templates = std::vector<std::vector<glm::vec2>>;

    static constexpr int SHOW_MORE_COUNT = 10;
    static constexpr float CUR_LEVEL_IN_SCREEN_RATIO = 0.33333334f;
    static constexpr int StartItemIdxOffset = 1;

    struct ItemData {
        glm::vec2 Pos{0.0f};
        Row Cfg;
    };
    struct PageData {
        int Bg = 0; // the page template, and so its background
        std::vector<ItemData> ItemsData;
    };
    // A challenge's slot and page; the origin of page 0 while it is not placed.
    struct Mark {
        glm::vec2 pos{0.0f};
        int page = 0;
        bool placed = false;
        glm::vec2 onMap(float pageHeight) const {
            return {pos.x, pos.y + static_cast<float>(page) * pageHeight};
        }
    };

    std::vector<PageData> pages;
    Mark last;    // the last cleared challenge
    Mark current; // the next to play
    Mark centred; // the challenge last shown in the level entry
    int maxlevel = 0;
    int count = 0;

    // Nothing when the layout cannot place challenges (no template, an empty
    // one, or a first one with fewer than two slots): one error names the layout.
    static std::optional<MapPagePlan> Build(const Templates& itemsPos, const std::vector<Row>& challenges,
                                            int maxlevel, int curLevel, const std::string& layoutName);

    int built() const { return static_cast<int>(pages.size()); }
    // The background of the page after the last built one.
    int nextPageBg(int backgrounds) const { return backgrounds > 0 ? built() % backgrounds : 0; }
    // The marker: on the current challenge, or at x 0 on the page above the
    // last built one when every challenge is cleared.
    glm::vec2 marker(float pageHeight) const;
    // How far up the map scrolls so the marker rests a third up a screen of height H.
    float scroll(float pageHeight, float screenHeight) const;
    // How far up the map scrolls to centre the challenge last shown in the level entry.
    float centring(float pageHeight, float screenHeight) const;
    bool allCleared() const { return maxlevel >= count; }
};
