/*
 * Builds the telephone-book listing. relAgenda reads every Agenda row by name, starts the
 * document, writes the page header and then emits one data line per row; registerReports files it
 * under its report name.
 */
#include "office/AgendaReport.h"

#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "store/Database.h"

#include <QSqlRecord>

namespace office {

int relAgenda(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // The column widths add up to 91.
    const reports::PageHeader header{QStringLiteral("LISTAGEM DA AGENDA TELEFÔNICA"),
                                     {},
                                     {{QStringLiteral("Nome"), 30},
                                      {QStringLiteral("Telefone 1"), 14},
                                      {QStringLiteral("Telefone 2"), 14},
                                      {QStringLiteral("Celular"), 14},
                                      {QStringLiteral("E-mail"), 19}}};
    // Read before the document starts, so a database error leaves no half-made pages.
    const auto rows =
        in.db.select(QStringLiteral("SELECT Nome, Fone1, Fone2, Celular, Email FROM Agenda "
                                    "ORDER BY ") +
                     in.db.dialect().ordered(QStringLiteral("Nome")) + QStringLiteral(", Sequencia"));
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    for (const QSqlRecord& row : rows) {
        // Each line first sets every column's width from its heading, then adds the values in the
        // same order, so heading i must match SELECT column i.
        for (int i = 0; i < header.headings.size(); ++i)
            x.Col(i, QStringLiteral("Tam:%1 TFont:8 Bold:False TabHor:True TabVer:False Align:Esq CorTab:0")
                         .arg(header.headings[i].tam));
        for (int i = 0; i < header.headings.size(); ++i)
            x.Add(row.value(i).toString().trimmed());
        reports::endDataLine(x, in, header);
    }
    // The report's result is whatever FINALIZA returns.
    return x.FINALIZA();
}

void registerReports(reports::ReportCatalogue& catalogue) {
    catalogue.add(QStringLiteral("RELAGENDA"), relAgenda);
}

} // namespace office
