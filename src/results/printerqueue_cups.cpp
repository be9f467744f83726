#include "results/printerqueue.h"

#include <cups/cups.h>

#include <memory>

namespace {

QString Text(ipp_t* response, const char* name, ipp_tag_t tag)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, tag);
    return attribute != nullptr ? QString::fromUtf8(ippGetString(attribute, 0, nullptr))
                                : QString();
}

} // namespace

QueueState ReadQueueState(const QString& printerName)
{
    QueueState state;
    const QByteArray name = printerName.section('/', 0, 0).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (dest == nullptr)
        return state;
    const auto freeDest = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>(
        dest, [](cups_dest_t* d) { cupsFreeDests(1, d); });
    // The list of queues leaves out the state message; the queue itself
    // tells it.
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (uri == nullptr)
        return state;

    static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs",
                                         "printer-state-message"};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(wanted)), nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response == nullptr)
        return state;
    const auto freeResponse = std::unique_ptr<ipp_t, void (*)(ipp_t*)>(response, ippDelete);
    if (ipp_attribute_t* printerState = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
        state.stopped = ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* accepting =
            ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        state.acceptingJobs = ippGetBoolean(accepting, 0) != 0;
    state.message = Text(response, "printer-state-message", IPP_TAG_TEXT).trimmed();
    return state;
}

std::optional<QString> LastJobRefusal()
{
    // Qt hands the page over with the same library on this thread and keeps
    // no word of the answer; the library keeps the last one per thread.
    if (cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST)
        return std::nullopt;
    return QString::fromUtf8(cupsLastErrorString()).trimmed();
}
