/*
 * Picks the writer by the path's extension, ignoring case; ".xlsx" doesn't end in ".xls", so the
 * two tests never overlap.
 */
#include "output/SheetWriter.h"

#include "output/XlsSheetWriter.h"
#include "output/XlsxSheetWriter.h"

namespace output {

std::unique_ptr<SheetWriter> SheetWriter::forFile(const QString& path) {
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return std::make_unique<XlsSheetWriter>();
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return std::make_unique<XlsxSheetWriter>();
    return nullptr;
}

} // namespace output
