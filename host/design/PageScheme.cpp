/*
 * Serves numbered versions of a page from memory to the browser engine through a URL scheme of its
 * own. Publish stores a version under its number, PageUrl gives the address that names it, and
 * requestStarted takes that number back out of each requested path to find the file. Compiled only
 * with Qt WebEngine.
 */
#if LUMIVEX_WEBENGINE
#include "host/design/PageScheme.h"

#include "platform/base/FileIO.h"

#include <QBuffer>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {
// Versions kept besides the newest: a page that is still loading when the
// next one comes finds its files.
constexpr int kVersionsKept = 3;

QByteArray MimeType(const std::string& path) {
    static const QMimeDatabase types;
    // Goes by the extension alone, since the path names an entry of a page and need not exist on
    // disk.
    return types.mimeTypeForFile(QString::fromStdString(path), QMimeDatabase::MatchExtension)
        .name()
        .toUtf8();
}
} // namespace

void RegisterPageScheme() {
    QWebEngineUrlScheme scheme(kPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure, so that the page's scripts run as they do from a web server.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl PageUrl(int generation) {
    return QUrl(QStringLiteral("%1://page/%2/%3")
                    .arg(QString::fromLatin1(kPageScheme))
                    .arg(generation)
                    .arg(QString::fromLatin1(kPageFileName)));
}

void PageSchemeHandler::Publish(int generation, PageInMemory page) {
    m_pages[generation] = std::make_shared<const PageInMemory>(std::move(page));
    // The map is ordered by number, so begin() is the oldest: with 1, 2 and 3 held, publishing 4
    // drops 1.
    while (m_pages.size() > static_cast<std::size_t>(kVersionsKept))
        m_pages.erase(m_pages.begin());
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    // "/7/css/index.css": the version, then the file's path in the page's folder.
    const std::string path = job->requestUrl().path().toStdString();
    const std::size_t slash = path.find('/', 1);
    int generation = -1;
    if (path.size() > 1 && slash != std::string::npos) {
        try {
            generation = std::stoi(path.substr(1, slash - 1));
        } catch (const std::exception&) {
            // A first part that is no number, or too large for int, becomes -1, which no page
            // published by the preview has.
            generation = -1;
        }
    }
    const auto version = m_pages.find(generation);
    if (version == m_pages.end()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const std::string file = path.substr(slash + 1);
    QByteArray bytes;
    if (const auto found = version->second->files.find(file);
        found != version->second->files.end()) {
        bytes = QByteArray::fromStdString(found->second);
    } else if (const auto linked = version->second->linkedFiles.find(file);
               linked != version->second->linkedFiles.end()) {
        try {
            // Linked files are read at each request, so the engine gets what is on disk at that
            // moment.
            const std::vector<std::uint8_t> read = ReadFileBytes(linked->second);
            bytes = QByteArray(reinterpret_cast<const char*>(read.data()),
                               static_cast<qsizetype>(read.size()));
        } catch (const std::exception&) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
    } else {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The reply is read after this method returns; as the job's child, the buffer lives as long as
    // the job.
    auto* buffer = new QBuffer(job);
    buffer->setData(bytes);
    job->reply(MimeType(file), buffer);
}
#endif
