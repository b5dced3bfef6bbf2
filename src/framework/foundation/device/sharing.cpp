#include "framework/foundation/device/sharing.h"

#include "base/text.h"
#include "base/uri.h"
#include "framework/prelude.h"
#include "platform/device.h"

namespace Zelvoran::Helper {

// A mail application reads "+" as itself, so the spaces of the form encoding go as "%20".
std::string EmailHelper::EscapeText(std::string_view text) { return Replace(EscapeForm(text), "+", "%20"); }

bool EmailHelper::ValidateAddress(std::string& address) {
    address.erase(address.find_last_not_of(' ') + 1);
    address.erase(0, address.find_first_not_of(' '));
    return address.find('@') != std::string::npos && !address.starts_with('@') && !address.ends_with('@') &&
           !address.ends_with('.');
}

bool EmailHelper::SendEmail(std::string address, std::string_view subject, std::string_view body) {
    // The address may be the rest of a web page's mail link, whose own fields must not join those of this mail. What
    // comes before them goes as the page wrote it, escapes included.
    address = address.substr(0, address.find('?'));
    if (!ValidateAddress(address)) return false;
    Engine::Service<Platform::Launcher>().OpenUrl("mailto:" + address + "?subject=" + EscapeText(subject) +
                                                  "&body=" + EscapeText(body));
    return true;
}

void SocialSharingHelper::ShareAndroid(const std::string& body, const std::string& subject, bool chooser,
                                       const std::string& chooserText, const std::string& url,
                                       const std::vector<std::string>& filePathList) {
    Platform::Launcher::SharedItem item{subject, body};
    if (url.empty()) {
        for (const std::string& path : filePathList) item.attachments.push_back("file://" + path);
    } else {
        item.attachments.push_back(url);
    }
    if (chooser) item.chooserTitle = chooserText;
    Engine::Service<Platform::Launcher>().Share(item);
}

}
