#include "src/screens/HeartAddView.h"

#include "engine/base/Log.h"

void HeartAddView::Show() {
    ++shown;
    engine::log::info("HeartAddView: the add-heart dialog is asked for");
}
