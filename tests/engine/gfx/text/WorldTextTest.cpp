#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/text/WorldText.h"
#include "support/RuntimeTest.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class WorldTextTest : public TestSupport::RuntimeTest {};

// A label over a shop is read in a view zoomed out as well as at the normal
// zoom; zoomed in and scaled (a number popping up) it grows.
TEST_F(WorldTextTest, AViewZoomedOutKeepsItsOwnSizeAZoomedInOrScaledOneGrows) {
    GameObject* label = CreateObject("Label");
    auto* text = label->AddComponent<WorldText>();
    text->SetFontSize(13);
    struct Case {
        float view, objectScale, drawn;
    };
    for (const Case& c : {Case{0.8f, 1, 13}, Case{0.5f, 1, 13}, Case{1, 1, 13}, Case{1.5f, 1, 19.5f},
                          Case{0.8f, 2, 26}, Case{0.8f, 0, 0}, Case{2, 0.5f, 13}}) {
        label->GetTransform().SetLocalScale({c.objectScale, c.objectScale, 1});
        EXPECT_FLOAT_EQ(text->DrawnFontSize(c.view), c.drawn) << c.view << " x " << c.objectScale;
    }
}

}  // namespace
