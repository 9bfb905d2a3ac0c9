/*
 * Maps format names to numbers in one process-wide list and moves byte blocks through Qt's
 * clipboard under a MIME type built from the name. A number is the name's index plus 0xC000, so
 * entries are added but never removed or reordered. The functions that touch the clipboard first
 * call EnsureGuiApplication, since Qt's clipboard needs an application object.
 */
#include "platform/gui/Clipboard.h"

#include "platform/gui/GuiApplication.h"
#include "platform/gui/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {
std::vector<std::u16string>& Formats() {
    static std::vector<std::u16string> formats;
    return formats;
}

constexpr UINT kFirstRegisteredFormat = 0xC000;

QString MimeOf(UINT format) {
    return QString::fromStdString(ClipboardMimeType(format));
}
} // namespace

UINT RegisterClipboardFormat(std::u16string_view name) {
    std::vector<std::u16string>& formats = Formats();
    for (size_t i = 0; i < formats.size(); ++i)
        if (formats[i] == name)
            return kFirstRegisteredFormat + static_cast<UINT>(i);
    formats.emplace_back(name);
    return kFirstRegisteredFormat + static_cast<UINT>(formats.size() - 1);
}

std::u16string GetClipboardFormatName(UINT format) {
    const std::vector<std::u16string>& formats = Formats();
    // The lower bound is tested first because the unsigned subtraction would wrap below it. With
    // two names registered, 0xC001 gives the second and 0xC002 gives an empty text.
    if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= formats.size())
        return {};
    return formats[format - kFirstRegisteredFormat];
}

std::string ClipboardMimeType(UINT format) {
    const std::u16string name = GetClipboardFormatName(format);
    const QString text = ToQString(std::u16string_view(name));
    return "application/x-qt-windows-mime;value=\"" + text.toStdString() + "\"";
}

bool IsClipboardFormatAvailable(UINT format) {
    // An unregistered number would turn into a MIME type with an empty name, so it is refused
    // before Qt is asked.
    if (GetClipboardFormatName(format).empty())
        return false;
    EnsureGuiApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(MimeOf(format));
}

void SetClipboardBytes(UINT format, std::span<const std::uint8_t> bytes) {
    EnsureGuiApplication();
    auto* data = new QMimeData;
    data->setData(MimeOf(format), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<std::uint8_t>> GetClipboardBytes(UINT format) {
    if (!IsClipboardFormatAvailable(format))
        return std::nullopt;
    const QByteArray bytes = QApplication::clipboard()->mimeData()->data(MimeOf(format));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
