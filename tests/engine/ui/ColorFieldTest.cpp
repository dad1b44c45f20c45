/*
 * Reads colours from JSON two ways: accepted forms pass through a loaded scene into an Image, and
 * malformed strings are converted directly and must throw.
 */
#include "UITest.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;
using TestSupport::Widget;

class ColorFieldTest : public TestSupport::UITest {};

TEST_F(ColorFieldTest, SceneColoursReadAsHexArraysOrObjects) {
    struct Case {
        const char* json;
        Color expect;
    };
    // Hex pairs are divided by 255, so 80 becomes 128/255, in either letter case. A form without
    // alpha reads as opaque.
    const Case cases[] = {
        {R"("#FF8000")", {1, 128.0f / 255, 0, 1}},
        {R"("#ff800040")", {1, 128.0f / 255, 0, 64.0f / 255}},
        {R"([0.5, 0.25, 1])", {0.5f, 0.25f, 1, 1}},
        {R"([0, 0, 0, 0.5])", {0, 0, 0, 0.5f}},
        {R"({"r": 1, "g": 0, "b": 0})", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Load(CanvasWith(Widget("I", 0, 0, 10, 10, std::string(R"({"type": "Image", "fields": {"m_Color": )") + c.json + "}}")));
        EXPECT_EQ(Get<Image>("Canvas/I")->GetColor(), c.expect);
    }
    // Not hexadecimal, too few digits, and a colour name.
    for (const char* bad : {R"("#GG0000")", R"("#FFF")", R"("red")"}) {
        SCOPED_TRACE(bad);
        Json j = Json::parse(bad);
        Color c;
        EXPECT_THROW(j.get_to(c), std::exception);
    }
}
