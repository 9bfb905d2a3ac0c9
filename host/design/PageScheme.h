// The URL scheme the design window's browser pane reads the page from: each
// version of the page, as the bar changes, is held in memory under a number
// of its own, lumivex-page://page/NUMBER/index.html, so the engine never
// mixes the files of two versions and nothing is written to disk.
#pragma once

#include "host/publish/PagePublisher.h"

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <map>
#include <memory>

inline constexpr char kPageScheme[] = "lumivex-page";

// Tells the engine about the scheme; before the application starts.
void RegisterPageScheme();

// The address of version `generation`'s page.
QUrl PageUrl(int generation);

class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    // Holds `page` as version `generation`, keeping the few versions before
    // it for requests still on their way.
    void Publish(int generation, PageInMemory page);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    std::map<int, std::shared_ptr<const PageInMemory>> m_pages;
};
