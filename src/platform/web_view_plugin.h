#pragma once

#include "platform/plugins.h"

namespace Platform {

/// Shows a web page over the game.
class WebViewPlugin : public Service {
public:
    struct Page {
        std::string url;
        std::string title;
        std::string closeButtonText;
        /// "default" shows a title bar, "notitle" none.
        std::string titleBar = "default";
        /// -1 keeps the game's.
        int orientation = -1;
        bool interceptMailTo = false;
        std::string deepLinkScheme;
    };

    /// Replies "OnOpen", "OnStore" and "OnMailTo" as they happen, and always "OnClose" last, each with the address.
    virtual void Show(const Page& page, PluginReply reply) = 0;
    virtual void Close() = 0;
};

}
