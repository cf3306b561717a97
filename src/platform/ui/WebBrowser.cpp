#include "platform/ui/WebBrowser.h"

#include <QDir>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/ui/LocalPages.h"

WebBrowser::WebBrowser(QWidget* parent) : Browser(parent), home_(QDir::homePath()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QWebEngineView(this);
    layout->addWidget(view_);
}

WebBrowser::~WebBrowser() = default;

QWebEnginePage* WebBrowser::page() const { return view_->page(); }
QWebEngineProfile* WebBrowser::SharedProfile() { return QWebEngineProfile::defaultProfile(); }
QUrl WebBrowser::AddressFor(const QString& text) { return QUrl::fromUserInput(text); }
void WebBrowser::load(const QUrl& url) { view_->load(url); }
void WebBrowser::Navigate(const QString& url) { load(AddressFor(url)); }
void WebBrowser::ExecWB(int, int) {}
void WebBrowser::Print(bool) {}
void WebBrowser::PrintPreview() {}
void WebBrowser::SaveAs() {}
void WebBrowser::SaveAsPdf(const QString&) {}
void WebBrowser::GoBack() { view_->back(); }
void WebBrowser::GoForward() { view_->forward(); }
void WebBrowser::GoHome() { Navigate(home_); }
void WebBrowser::Refresh() { view_->reload(); }
void WebBrowser::Stop() { view_->stop(); }
QString WebBrowser::LocationURL() const { return view_->url().toString(); }
void WebBrowser::SetHomeUrl(const QString& url) { home_ = url; }
QString WebBrowser::HomeUrl() const { return home_; }
void WebBrowser::paintPreview(QPrinter*) {}
void WebBrowser::printOn(QPrinter*) {}
