#pragma once

#include <string>
#include <vector>

namespace Zelvoran::Helper {

/// Hands a prepared mail to the player's mail application.
class EmailHelper {
public:
    static std::string EscapeText(std::string_view text);
    /// Also takes the spaces off both ends of `address`.
    static bool ValidateAddress(std::string& address);
    /// False, with nothing opened, for an address that is not valid.
    static bool SendEmail(std::string address, std::string_view subject, std::string_view body);
};

/// Hands text, a link or files to the system's share sheet.
class SocialSharingHelper {
public:
    /// With a `url` the files are left out.
    static void ShareAndroid(const std::string& body, const std::string& subject, bool chooser,
                             const std::string& chooserText, const std::string& url,
                             const std::vector<std::string>& filePathList);
    static void Share(const std::string& body, const std::string& subject, bool chooser, const std::string& chooserText,
                      const std::string& url, const std::vector<std::string>& filePathList) {
        ShareAndroid(body, subject, chooser, chooserText, url, filePathList);
    }
    static void ShareImage(const std::string& body, const std::string& subject, const std::string& imagePath) {
        ShareAndroid(body, subject, true, "Select app to share with", "", {imagePath});
    }
};

}
