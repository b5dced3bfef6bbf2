/*
 * Packs a JSON dictionary, the running build's identity and a comment into printable text for a
 * report, and puts an exception into words.
 */
#include "template/saving/diagnostic_export.h"

#include "base/codecs.h"
#include "base/text.h"
#include "framework/content/io/file_manager.h"
#include "framework/foundation/device/application.h"
#include "framework/foundation/device/application_helper.h"
#include "template/prelude.h"

namespace Template {

using Helper::ApplicationHelper;

// The identity is read from the running application, so it names the build that makes the report,
// not the one that wrote the save.
ExportContainer::ExportContainer(std::string comment, Json dictionary)
    : Identifier(ApplicationHelper::BundleIdentifier()),
      Version(ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix()),
      Platform(ApplicationHelper::CurrentPlatformName()),
      Comment(std::move(comment)),
      Dictionary(std::move(dictionary)) {}

std::string ExportContainer::Encode() const {
    constexpr size_t lineLength = 60;
    const Json json = Json::Object({{"Identifier", Identifier},
                                    {"Version", Version},
                                    {"Platform", Platform},
                                    {"Comment", Comment},
                                    {"Dictionary", Dictionary}});
    // A reader has to undo these steps in reverse, starting with Base64.
    const std::string text = ToBase64(Io::FileManager::Obfuscate(Io::FileManager::Compress(json.ToString())));
    std::vector<std::string> lines;
    // A text of 130 characters gives lines of 60, 60 and 10, as `substr` stops at the end of the
    // text.
    for (size_t start = 0; start < text.size(); start += lineLength) lines.push_back(text.substr(start, lineLength));
    return Join(lines, "\n");
}

std::string FullTextOf(std::exception_ptr exception) { return TypeNameOf(exception) + ": " + MessageOf(exception); }

}
