#include "support/framework/framework_test.h"

namespace Testing {
namespace {

class ListInitialiser : public Zelvoran::Initialiser {
public:
    std::vector<const TypeInfo*> managers;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        for (const TypeInfo* type : managers) AcquireManager(*type);
    }
};

}

void FrameworkTest::BootWith(std::vector<const TypeInfo*> managers) {
    const Ref<Zelvoran::Initialiser> previous = initialiser;
    const Ref<ListInitialiser> next = Spawn<ListInitialiser>("Initialiser");
    next->managers = std::move(managers);
    initialiser = next;
    RunFrames(2);
    if (previous) Engine::DestroyNow(previous->GetGameObject());
}

}
