/*
 * Gives each group of texts an empty type of its own, with all state and behaviour inherited from
 * LocalisationDataStorageNode.
 */
#pragma once

#include "framework/content/localisation/localisation_data_storage_node.h"
#include "template/prelude.h"

namespace Template {

// The template's sheets of texts. A sheet's rows are keys and their texts; content names a sheet by its class.
class LocalisationAchievements : public LocalisationDataStorageNode {};
// The class name is the only thing that sets one sheet apart from another, so renaming a class
// breaks content that still uses the old name.
class LocalisationActivities : public LocalisationDataStorageNode {};
class LocalisationBuildings : public LocalisationDataStorageNode {};
class LocalisationClasses : public LocalisationDataStorageNode {};
class LocalisationFTUE : public LocalisationDataStorageNode {};
class LocalisationModifiers : public LocalisationDataStorageNode {};
class LocalisationObjects : public LocalisationDataStorageNode {};
class LocalisationVideoRewards : public LocalisationDataStorageNode {};
class LocalisationWorlds : public LocalisationDataStorageNode {};
class LocalisationZones : public LocalisationDataStorageNode {};
class LocalisationChangelog : public LocalisationDataStorageNode {};
class LocalisationGdpr : public LocalisationDataStorageNode {};
class LocalisationIap : public LocalisationDataStorageNode {};
class LocalisationIdle : public LocalisationDataStorageNode {};
class LocalisationLoading : public LocalisationDataStorageNode {};
class LocalisationLocalNotifications : public LocalisationDataStorageNode {};
class LocalisationShared : public LocalisationDataStorageNode {};
// A further sheet needs only another empty subclass like these; a field added to one sheet would
// not be visible to code that works through the base.
class LocalisationTemplate : public LocalisationDataStorageNode {};

}
