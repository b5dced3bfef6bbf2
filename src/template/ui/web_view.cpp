/*
 * Shows a web page through the platform's plugin and turns its replies, which arrive as a name and
 * an address, into events on a component that has an object of its own until the page closes.
 */
#include "template/ui/web_view.h"

#include "platform/web_view_plugin.h"

namespace Template {

using ::Platform::WebViewPlugin;

REGISTER_TYPE(WebView);

Ref<WebView> WebView::OpenWebView(const std::string& url, const std::string& title, const std::string& closeButtonText,
                                  bool displayTitleBar, bool, int orientation, bool interceptMailTo,
                                  const std::string& deepLinkScheme) {
    // Created before the page is shown, because the plugin's replies are bound to this component.
    const Ref<WebView> view = GameObject::Create("WebView")->AddComponent<WebView>();
    Engine::Service<WebViewPlugin>().Show({url, title, closeButtonText, displayTitleBar ? "default" : "notitle",
                                           orientation, interceptMailTo, deepLinkScheme},
                                          Bind(view.Get(), &WebView::OnReply));
    return view;
}

// Raises nothing itself; `HasClosed` follows with the "OnClose" reply.
void WebView::Close() { Engine::Service<WebViewPlugin>().Close(); }

void WebView::OnReply(const std::string& message, const std::string& url) {
    if (message == "OnOpen") {
        HasOpened(url);
    } else if (message == "OnStore") {
        StoreHasOpened(url);
    } else if (message == "OnMailTo") {
        MailToHasOpened(url);
    } else if (message == "OnClose") {
        HasClosed(url);
        // Comes after the event, so its handlers run before the object is told to go.
        Engine::Destroy(GetGameObject());
    }
}

}
