#pragma once

#include "reports/PagedPageSink.h"

#include <QPrinter>

namespace reports {

// A report sent to a printer that the screen has chosen and set up (copies, draft quality,
// orientation). The document's end ends the print job.
class PrinterPageSink : public PagedPageSink {
public:
    explicit PrinterPageSink(QPrinter& printer) : PagedPageSink(printer, printer.resolution()) {}
};

} // namespace reports
