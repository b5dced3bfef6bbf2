#pragma once

#include "framework/services/adverts/advert_platform.h"
#include "template/prelude.h"

namespace Template {

using Utilities::Adverts::AdType;

/// Follows each kind of advert from its request to its display, to time it and to notice steps out of order.
class AdvertFunnel {
public:
    /// A request after a failure keeps the first one's time.
    void Requested(AdType type);
    void Loaded(AdType type) { advertFailedSet.Remove(type); }
    void Failed(AdType type) { advertFailedSet.Add(type); }
    /// Adds "time_taken" and "warning" where they apply. `remove` uses the request up.
    void GetAdvertRequestDuration(AdType type, Analytics::EventData& data, bool remove);

private:
    OrderedSet<AdType> advertRequestedSet;
    OrderedSet<AdType> advertFailedSet;
    OrderedMap<AdType, double> advertRequestTime;
};

}
