/*
 * Describes the player segment and region tier rows, and decides whether a player fits a segment.
 * The caller supplies the player's tier, day, purchases and advert history; the check changes
 * nothing.
 */
#include "template/data/template_tables.h"

#include "base/reflection.h"

namespace Template {

REGISTER_TYPE(MetaDataStorageTemplateAsset);
REGISTER_TYPE(MetaDataStorageTemplate);
REGISTER_TYPE(MetaDataStorageTemplateSegment);
REGISTER_TYPE(MetaDataStorageTemplateSegmentTier);

void MetaDataStorageTemplateSegment::Describe(Reflect<MetaDataStorageTemplateSegment>& type) {
    // The one field marked as required. The tier has no value for "any": CheckRequirements
    // compares it in every case.
    type.Field("id", &MetaDataStorageTemplateSegment::id).Required();
    type.Field("tier", &MetaDataStorageTemplateSegment::tier);
    type.Field("variant", &MetaDataStorageTemplateSegment::variant);
    type.Field("day1", &MetaDataStorageTemplateSegment::day1);
    type.Field("hasPurchases", &MetaDataStorageTemplateSegment::hasPurchases);
    type.Field("oneDayAdverts", &MetaDataStorageTemplateSegment::oneDayAdverts);
    type.Field("threeDayAdverts", &MetaDataStorageTemplateSegment::threeDayAdverts);
    type.Field("sevenDayAdverts", &MetaDataStorageTemplateSegment::sevenDayAdverts);
    type.Field("timeSinceAdvert", &MetaDataStorageTemplateSegment::timeSinceAdvert);
}

bool MetaDataStorageTemplateSegment::CheckRequirements(const std::string& segmentTier, int day, bool hasIapPurchase,
                                                       const OrderedMap<int, int>& advertCountMap,
                                                       int secondsSinceAdvert) const {
    // Windows start today, at 0 days ago, and overlap. With counts {0: 1, 2: 2, 6: 4} the totals
    // for 1, 3 and 7 days are 1, 3 and 7. Negative ages are left out.
    const auto watchedWithin = [&](int days) {
        int total = 0;
        for (const auto& [daysAgo, count] : advertCountMap) {
            if (daysAgo >= 0 && daysAgo < days) total += count;
        }
        return total;
    };
    // All conditions must hold, but a false flag or a minimum of 0 asks for nothing. The time
    // limit is inclusive: with 600, a video 600 seconds ago passes and one 601 seconds ago fails.
    return segmentTier == tier && (!day1 || day == 1) && (!hasPurchases || hasIapPurchase) &&
           watchedWithin(1) >= oneDayAdverts && watchedWithin(3) >= threeDayAdverts &&
           watchedWithin(7) >= sevenDayAdverts && (timeSinceAdvert <= 0 || timeSinceAdvert >= secondsSinceAdvert);
}

void MetaDataStorageTemplateSegmentTier::Describe(Reflect<MetaDataStorageTemplateSegmentTier>& type) {
    type.Field("region", &MetaDataStorageTemplateSegmentTier::region);
    type.Field("tier", &MetaDataStorageTemplateSegmentTier::tier);
}

}
