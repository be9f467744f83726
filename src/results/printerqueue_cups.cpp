#include "results/printerqueue.h"

#include <QLibrary>

#include <cups/cups.h>

#include <functional>
#include <memory>

namespace {

// The print system's library, loaded when first asked rather than with the
// program: linked in, it and the libraries it needs slowed every start.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&ippAddStrings) addStrings = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetInteger) getInteger = nullptr;
    decltype(&ippGetBoolean) getBoolean = nullptr;
    decltype(&ippGetString) getString = nullptr;

    bool Loaded() const { return lastErrorString != nullptr; }
};

template <class Function> bool Resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

const Cups& Library()
{
    static const Cups cups = [] {
        Cups found;
        QLibrary library("cups", 2);
        if (!library.load())
            return found;
        Cups all;
        const bool complete = Resolve(library, "cupsGetNamedDest", all.getNamedDest) &&
                              Resolve(library, "cupsFreeDests", all.freeDests) &&
                              Resolve(library, "cupsGetOption", all.getOption) &&
                              Resolve(library, "cupsDoRequest", all.doRequest) &&
                              Resolve(library, "cupsLastError", all.lastError) &&
                              Resolve(library, "ippNewRequest", all.newRequest) &&
                              Resolve(library, "ippAddString", all.addString) &&
                              Resolve(library, "ippAddStrings", all.addStrings) &&
                              Resolve(library, "ippDelete", all.deleteIpp) &&
                              Resolve(library, "ippFindAttribute", all.findAttribute) &&
                              Resolve(library, "ippGetInteger", all.getInteger) &&
                              Resolve(library, "ippGetBoolean", all.getBoolean) &&
                              Resolve(library, "ippGetString", all.getString) &&
                              Resolve(library, "cupsLastErrorString", all.lastErrorString);
        return complete ? all : found;
    }();
    return cups;
}

} // namespace

QueueState ReadQueueState(const QString& printerName)
{
    QueueState state;
    const Cups& cups = Library();
    if (!cups.Loaded())
        return state;
    const QByteArray name = printerName.section('/', 0, 0).toLocal8Bit();
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (dest == nullptr)
        return state;
    const auto freeDest = std::unique_ptr<cups_dest_t, std::function<void(cups_dest_t*)>>(
        dest, [&cups](cups_dest_t* d) { cups.freeDests(1, d); });
    // The list of queues leaves out the state message; the queue itself
    // tells it.
    const char* uri = cups.getOption("printer-uri-supported", dest->num_options, dest->options);
    if (uri == nullptr)
        return state;

    static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs",
                                         "printer-state-message"};
    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    static_cast<int>(std::size(wanted)), nullptr, wanted);
    ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response == nullptr)
        return state;
    const auto freeResponse =
        std::unique_ptr<ipp_t, decltype(&ippDelete)>(response, cups.deleteIpp);
    if (ipp_attribute_t* printerState = cups.findAttribute(response, "printer-state", IPP_TAG_ENUM))
        state.stopped = cups.getInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* accepting =
            cups.findAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        state.acceptingJobs = cups.getBoolean(accepting, 0) != 0;
    if (ipp_attribute_t* message =
            cups.findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        state.message = QString::fromUtf8(cups.getString(message, 0, nullptr)).trimmed();
    return state;
}

std::optional<QString> LastJobRefusal()
{
    // Qt hands the page over with the same library on this thread and keeps
    // no word of the answer; the library keeps the last one per thread.
    const Cups& cups = Library();
    if (!cups.Loaded() || cups.lastError() < IPP_STATUS_ERROR_BAD_REQUEST)
        return std::nullopt;
    return QString::fromUtf8(cups.lastErrorString()).trimmed();
}
