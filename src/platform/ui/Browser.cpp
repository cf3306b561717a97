/*
 * Picks each window's browser from a process-wide factory slot; while that slot holds an empty
 * function, CreateBrowser makes the real WebBrowser.
 */
#include "platform/ui/Browser.h"

#include "platform/ui/WebBrowser.h"

namespace {
BrowserFactory& Factory() {
    static BrowserFactory factory;
    return factory;
}
}  // namespace

Browser* CreateBrowser(QWidget* parent) {
    if (Factory()) return Factory()(parent);
    return new WebBrowser(parent);
}

BrowserFactory InstallBrowserFactory(BrowserFactory factory) {
    BrowserFactory previous = std::move(Factory());
    Factory() = std::move(factory);
    return previous;
}
