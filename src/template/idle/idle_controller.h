#pragma once

#include "template/data/idle_enumerations.h"
#include "template/prelude.h"

namespace Zelvoran {
class SaveGameManager;
}

namespace Template {

class IdleTemplateGameManager;
class MetaDataStorageIdleHardCurrencyItem;

/// A part of the world that the game manager finds and sets up, and that follows the economy's upgrades.
/// It is disabled until then.
class IdleController : public Engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;

    virtual void Setup(IdleTemplateGameManager& idleGameManager);
    virtual void Shutdown();
    /// Before the world's scene is replaced, and after.
    virtual void Reset() = 0;
    virtual void Restart() = 0;
    virtual void RefreshData() = 0;

    /// Empty before the set-up.
    const Ref<IdleTemplateGameManager>& GameManager() const { return gameManager; }
    Ref<SaveGameManager> GetSaveGameManager() const;

protected:
    virtual void OnUpgradeLevelChanged(IdleUpgrade upgrade, int level) = 0;
    virtual void OnAreaUpgradeLevelChanged(const std::string& upgradeId, AreaId areaId, int level) = 0;
    virtual void OnHardCurrencyItemLevelChanged(const MetaDataStorageIdleHardCurrencyItem& item, int level) = 0;

private:
    Ref<IdleTemplateGameManager> gameManager;
};

}
