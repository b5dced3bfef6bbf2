#pragma once

#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/binding/nodes/text_nodes.h"
#include "framework/ui/binding/ui_data_storage.h"
#include "framework/ui/binding/value_nodes.h"
#include "template/game/game_enumerations.h"
#include "template/startup/runtime_configuration.h"

namespace Template {

class BaseTemplateInitialiser;
class IdleTemplateGameManager;
class IdleTemplateInitialiser;
class TemplateIapManager;

/// Nodes that hold settings rather than a panel's elements.
class UiConfigurationDataStorageAsset : public Ui::UiDataStorageAsset {};

class UiConfigurationDataStorage : public Ui::UiDataStorage {
public:
    const TypeInfo& AssetType() const override;
};

class UiDataStorageNodeSelectorBannerSetting
    : public Ui::UiDataStorageNodeSelectorEnumeration<RuntimeConfiguration::BannerSetting> {};
class UiDataStorageNodeSelectorDebugMenuMode : public Ui::UiDataStorageNodeSelectorEnumeration<DebugMenuMode> {};

/// A sprite that is looked up by name.
class UiDataStorageNodeNamedSpriteValue : public Ui::UiDataStorageNodeSpriteValue {
public:
    static void Describe(Reflect<UiDataStorageNodeNamedSpriteValue>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override {
        return UiDataStorageNodeSpriteValue::GetDisplayName(index, nodeList) + " (" + spriteName + ")";
    }

    std::string spriteName;
};

/// The version, followed by the hash of the player's experiment mode if there is one.
class UiDataStorageNodeIdleVersionText : public Ui::UiDataStorageNodeVersionText {
public:
    /// Those of the node's UI manager; both throw outside an idle game.
    Ref<IdleTemplateInitialiser> GetInitialiser() const;
    Ref<IdleTemplateGameManager> GetGameManager() const;

    /// Six hexadecimal digits, or empty while the game runs no experiment.
    std::string Suffix() const override;
};

/// A label that shows what the store says of a product, or its authored text while it names none.
class UiDataStorageNodeIapText : public Ui::UiDataStorageNodeRawText {
public:
    enum class Type { Price, Title, Description };

    static void Describe(Reflect<UiDataStorageNodeIapText>& type);

    /// The initialiser of the node's UI manager, and its purchase manager; both throw without a template initialiser.
    Ref<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    Ref<TemplateIapManager> GetIapManager() const;

    std::string Iap() const;
    void SetIap(std::string id, bool prefixed);
    std::string Text() const;

    bool Assigned() const override { return !iap.empty(); }
    std::string AssignedText() override { return currentText; }
    std::string FormatText(const std::string& originalText) override;
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;

private:
    void TakeText();

    Type type = Type::Price;
    bool prefixApplicationIdentifier = false;
    std::string iap;
    std::string currentText;
};
DESCRIBE_ENUM(UiDataStorageNodeIapText::Type, Price, Title, Description)

}
