#pragma once

#include "template/prelude.h"

namespace Template {

class TemplateIapManager;

/// One delivery of the purchase manager, known there as `TemplateIapManager::Purchase`.
struct TemplateIapPurchase {
    bool IsNoAds() const;
    bool IsDoubleMoney() const;
    bool IsContinueSkip() const;
    bool IsManager() const;
    bool IsCustomise() const;

    Ref<TemplateIapManager> Manager;
    std::string Iap;
    bool Restored = false;
};

}
