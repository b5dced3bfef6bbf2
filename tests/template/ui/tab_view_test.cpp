/*
 * Builds a tab view from JSON and checks that choosing a tab puts it last among its siblings, just
 * after the background, while the other tab is offset by the authored amount.
 */
#include "template/ui/tab_view.h"

#include "engine/ui/rect_transform.h"
#include "support/engine/runtime_test.h"

namespace Template {
namespace {

using TabViewTest = Testing::RuntimeTest;

TEST_F(TabViewTest, BringsTheCurrentTabForwardAndSlidesTheOthersAway) {
    const auto object =
        Build(R"({"rect": {}, "TabView": {"background": "Back", "tabs": ["A", "B"], "inactiveOffet": [0, -20]},
        "children": [{"name": "Back"}, {"name": "A"}, {"name": "B"}]})");
    const auto view = object->GetComponent<TabView>();
    const auto heightOf = [&](const char* tab) {
        return object->FindChild(tab)->GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    };
    EXPECT_EQ(view->Current(), -1);

    view->SetCurrent(0);
    Run(0.5s);
    EXPECT_EQ(object->Children().at(1)->Name(), "Back");
    EXPECT_EQ(object->Children().at(2)->Name(), "A");
    EXPECT_EQ(heightOf("A"), 0);
    EXPECT_EQ(heightOf("B"), -20);
    EXPECT_EQ(view->ActiveTab(), object->FindChild("A")->GetComponent<Engine::RectTransform>());

    // There are only two tabs, so 5 matches none: it reads back as -1 and the background returns
    // to the front of the child list.
    view->SetCurrent(5);
    EXPECT_EQ(view->Current(), -1);
    EXPECT_EQ(object->Children().at(0)->Name(), "Back");
    EXPECT_FALSE(view->ActiveTab());
}

}
}
