#pragma once

#include "framework/prelude.h"

namespace Zelvoran::Ui {

class UiCellPopulator;
class UiSelectorPopulator;

/// Removes parts of a template's copy as it wakes, after the populators that list them have forgotten them.
class PrefabTrimmer : public Engine::Component {
public:
    static void Describe(Reflect<PrefabTrimmer>& type);

    void OnWake() override;

private:
    std::vector<Ref<Engine::Object>> destroyObjectList;
    std::vector<Ref<UiCellPopulator>> cellDereferenceList;
    std::vector<Ref<UiSelectorPopulator>> selectorDereferenceList;
};

}
