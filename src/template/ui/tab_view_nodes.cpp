#include "template/ui/tab_view_nodes.h"

#include "base/reflection.h"
#include "framework/ui/populators/ui_populator.h"
#include "template/ui/tab_view.h"

namespace Template {

class UiBadgePopulator : public Ui::UiComponentPopulator<UiDataStorageNodeBadge, Badge> {
public:
    static void Describe(Reflect<UiBadgePopulator>& type) { DescribeParts(type, "badgeData", "badge"); }

    void Refresh() override { target->SetCount(count.Value()); }

protected:
    void Initialise() override { count = {data->count, target->Count()}; }

private:
    Ui::ElementValue<int> count;
};

class UiTabViewPopulator : public Ui::UiComponentPopulator<UiDataStorageNodeTabView, TabView> {
public:
    static void Describe(Reflect<UiTabViewPopulator>& type) {
        DescribeParts(type, "tabViewData", "tabView");
        type.Field("id", &UiTabViewPopulator::id);
    }

    void Refresh() override {
        if (target->Count() == 0) return;
        if (std::exchange(currentValue, current.Value()) != current.Value()) target->SetCurrent(currentValue);
        if (std::exchange(countValue, count.Value()) != count.Value()) target->SetEnabledCount(countValue);
        target->SetMinimised(minimised.Value());
        data->RegisterInstance(id, currentValue);
        for (int index = 0; index < target->Count(); ++index) target->SetBadgeCount(index, data->GetBadgeCount(index));
    }

protected:
    void Initialise() override {
        current = {data->current, target->Current()};
        count = {data->count, target->EnabledCount()};
        minimised = {data->minimised, target->Minimised()};
        target->CurrentHasChanged.Add(this, [this](int value) { data->RegisterInstance(id, value); });
    }

private:
    std::string id;
    Ui::ElementValue<int> current;
    Ui::ElementValue<int> count;
    Ui::ElementValue<bool> minimised;
    int currentValue = -1;
    int countValue = -1;
};

REGISTER_TYPE(UiDataStorageNodeBadge);
REGISTER_TYPE(UiDataStorageNodeTabView);
REGISTER_TYPE(UiBadgePopulator);
REGISTER_TYPE(UiTabViewPopulator);

void UiDataStorageNodeBadge::Describe(Reflect<UiDataStorageNodeBadge>& type) {
    type.Field("count", &UiDataStorageNodeBadge::count);
}

void UiDataStorageNodeTabView::Describe(Reflect<UiDataStorageNodeTabView>& type) {
    type.Field("trackChanges", &UiDataStorageNodeTabView::trackChanges);
    type.Field("current", &UiDataStorageNodeTabView::current);
    type.Field("count", &UiDataStorageNodeTabView::count);
    type.Field("minimised", &UiDataStorageNodeTabView::minimised);
}

void UiDataStorageNodeTabView::RegisterInstance(const std::string& id, int value) {
    if (id.empty()) return;
    if (instanceMap.TryAdd(id, {})) InstanceHasRegistered(id);
    if (std::exchange(instanceMap.At(id).current, value) == value) return;
    if (trackChanges) current.SetValue(value);
    InstanceCurrentHasChanged(id);
}

const UiDataStorageNodeTabView::Instance& UiDataStorageNodeTabView::FirstInstance() const {
    if (instanceMap.empty()) throw InvalidOperationError("No tab view has registered");
    return instanceMap.begin()->second;
}

}
