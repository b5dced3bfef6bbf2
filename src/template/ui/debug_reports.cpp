/*
 * Binds the parts of two debug windows, and the two flags of a navigation marker, to the names
 * under which layouts store them. Each type is registered and then lists its fields by name and
 * member pointer; there is no run-time behaviour here. The stored name and the C++ member are
 * independent, so a member can be renamed freely while its string has to stay as it is.
 */
#include "template/ui/debug_reports.h"

#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/text/text_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "framework/ui/widgets/encapsulating_layout_element.h"

REGISTER_TYPE(Template::DebugProfileReport);
REGISTER_TYPE(Template::DebugConsoleStreamer);
REGISTER_TYPE(Template::Navigation::NavigationObject);

namespace Template {

// The authored names are those of the windows' existing layouts.
void DebugProfileReport::Describe(Reflect<DebugProfileReport>& type) {
    // Prefabs and sprites are held by `Shared`, while the parts that belong to the window itself,
    // such as the list and the tabs, are held by `Ref`.
    type.Field("m_BusySprite", &DebugProfileReport::busySprite);
    type.Field("m_ReportEntryBGColor", &DebugProfileReport::reportEntryBGColor);
    type.Field("m_ReportList", &DebugProfileReport::reportList);
    type.Field("m_ReportListSpacer", &DebugProfileReport::reportListSpacer);
    type.Field("m_ReportEntryPrefab", &DebugProfileReport::reportEntryPrefab);
    type.Field("m_TabTitles", &DebugProfileReport::tabTitles);
    type.Field("m_Tabs", &DebugProfileReport::tabs);
    type.Field("m_TabsGroup", &DebugProfileReport::tabsGroup);
    type.Field("m_ScrollView", &DebugProfileReport::scrollView);
    type.Field("m_ReportInfoGLY", &DebugProfileReport::reportInfoGLY);
}

// The stored names of the report list spacer, the entry prefab and the entry colour are the same
// as in `DebugProfileReport`, but the fields are separate and the colour's default differs: {0, 0,
// 1, 1} here, {0, 0, 0, 0} there.
void DebugConsoleStreamer::Describe(Reflect<DebugConsoleStreamer>& type) {
    type.Field("m_ConsoleWindow", &DebugConsoleStreamer::consoleWindow);
    type.Field("m_ConsoleIcons", &DebugConsoleStreamer::consoleIcons);
    type.Field("m_ScrollContent", &DebugConsoleStreamer::scrollContent);
    type.Field("m_ReportListSpacer", &DebugConsoleStreamer::reportListSpacer);
    type.Field("m_ReportEntryPrefab", &DebugConsoleStreamer::reportEntryPrefab);
    type.Field("m_ReportEntryBGColor", &DebugConsoleStreamer::reportEntryBGColor);
    type.Field("m_PopupDialog", &DebugConsoleStreamer::popupDialog);
    type.Field("m_PopupGLY", &DebugConsoleStreamer::popupGLY);
    type.Field("m_ContentSizeFitter", &DebugConsoleStreamer::contentSizeFitter);
    type.Field("m_EncapsulatingLayoutElement", &DebugConsoleStreamer::encapsulatingLayoutElement);
    // With the default format, index 2 and the name "Errors" give "<size=40><sprite
    // index=2></size>Errors".
    type.Field("m_ToggleLabelFormat", &DebugConsoleStreamer::toggleLabelFormat);
    type.Field("m_ToggleLogs", &DebugConsoleStreamer::toggleLogs);
    type.Field("m_ToggleWarnings", &DebugConsoleStreamer::toggleWarnings);
    type.Field("m_ToggleErrors", &DebugConsoleStreamer::toggleErrors);
    type.Field("m_ToggleLogsLabel", &DebugConsoleStreamer::toggleLogsLabel);
    type.Field("m_ToggleWarningsLabel", &DebugConsoleStreamer::toggleWarningsLabel);
    type.Field("m_ToggleErrorsLabel", &DebugConsoleStreamer::toggleErrorsLabel);
    type.Field("m_ClearButton", &DebugConsoleStreamer::clearButton);
}

}

namespace Template::Navigation {

// These stored names carry no "m_" prefix, unlike those of the two windows, so they must not be
// brought into line with them.
void NavigationObject::Describe(Reflect<NavigationObject>& type) {
    type.Field("IsObjectActiveByDefault", &NavigationObject::IsObjectActiveByDefault);
    type.Field("IsObjectActiveDuringNavBake", &NavigationObject::IsObjectActiveDuringNavBake);
}

}
