#pragma once

#include "template/prelude.h"

namespace Template {

/// A web page that is open over the game. Its object goes when the page closes.
class WebView : public Engine::Component {
public:
    /// Nothing is raised inside the call. An `orientation` of -1 keeps the game's; pages can always be scrolled.
    static Ref<WebView> OpenWebView(const std::string& url, const std::string& title,
                                    const std::string& closeButtonText, bool displayTitleBar, bool allowScroll,
                                    int orientation, bool interceptMailTo, const std::string& deepLinkScheme);

    /// Each with the page's address.
    Event<const std::string&> HasOpened;
    Event<const std::string&> HasClosed;
    Event<const std::string&> StoreHasOpened;
    Event<const std::string&> MailToHasOpened;

    void Close();

private:
    void OnReply(const std::string& message, const std::string& url);
};

}
