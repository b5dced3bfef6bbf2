/*
 * Keeps a request mark, a failure mark and a start time for each kind of advert. A failure holds
 * on to the start time, so retries are timed from the first attempt until a load clears the mark.
 */
#include "template/analytics/advert_funnel.h"

#include "engine/scene/time.h"

namespace Template {

void AdvertFunnel::Requested(AdType type) {
    advertRequestedSet.Add(type);
    if (!advertFailedSet.Contains(type)) advertRequestTime.Set(type, Engine::Time::RealSinceStart());
}

void AdvertFunnel::GetAdvertRequestDuration(AdType type, Analytics::EventData& data, bool remove) {
    if (const double* start = advertRequestTime.Find(type)) {
        // In milliseconds, so 1.5 seconds gives 1500.
        data.Set("time_taken", Saturate((Engine::Time::RealSinceStart() - *start) * 1000));
    }
    const bool failed = advertFailedSet.Contains(type);
    if (!advertRequestedSet.Contains(type)) {
        data.Set("warning", failed ? "Advert was not requested after failure" : "Advert was not requested");
        return;
    }
    if (failed) data.Set("warning", "Advert request failed");
    if (!remove) return;
    advertRequestedSet.Remove(type);
    if (!failed) advertRequestTime.Remove(type);
}

}
