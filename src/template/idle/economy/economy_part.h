#pragma once

#include "template/idle/economy/economy_types.h"

namespace Zelvoran {
class SaveGameManager;
}

namespace Template {

class Economy;

/// The base of the members of `Economy`.
class EconomyPart : public Tracked {
public:
    explicit EconomyPart(Economy& economy) : economy(economy) {}

protected:
    Economy& economy;
};

}
