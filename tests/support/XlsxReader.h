#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "support/PythonWith.h"

namespace testing_support {

// A .xlsx file as an independent reader (python3-openpyxl) sees it: per sheet its name,
// the frozen cell ("A5": four rows frozen; empty when none), the column widths by letter,
// and the rows from the first, each cell null when empty or {"v": value, "num": true for
// a number cell, "bold": ..., "fmt": number format}. `error` says why the file could not be
// read, or that no Python with openpyxl was found (install python3-openpyxl): a test that
// needs the reader fails then, it does not skip.
struct XlsxRead {
    QJsonArray sheets;
    QString error;
};

inline XlsxRead readXlsx(const QString& file) {
    static const QString python = python3With(QStringLiteral("openpyxl"));
    if (python.isEmpty())
        return {{},
                QStringLiteral("python3 with openpyxl is needed to read .xlsx files back "
                               "(apt-get install python3-openpyxl)")};
    static const char* script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for ws in book.worksheets:
    rows = []
    for row in ws.iter_rows():
        cells = []
        for c in row:
            if c.value is None:
                cells.append(None)
            else:
                number = isinstance(c.value, (int, float)) and not isinstance(c.value, bool)
                cells.append({"v": c.value, "num": number, "bold": bool(c.font.b), "fmt": c.number_format})
        while cells and cells[-1] is None:
            cells.pop()
        rows.append(cells)
    widths = {k: d.width for k, d in ws.column_dimensions.items() if d.width}
    sheets.append({"name": ws.title, "freeze": ws.freeze_panes or "", "widths": widths, "rows": rows})
print(json.dumps(sheets))
)";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), file});
    if (!p.waitForFinished(120000)) return {{}, QStringLiteral("openpyxl did not finish")};
    if (p.exitCode() != 0) return {{}, QString::fromUtf8(p.readAllStandardError())};
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput());
    if (!doc.isArray()) return {{}, QStringLiteral("openpyxl gave no sheets")};
    return {doc.array(), {}};
}

} // namespace testing_support
