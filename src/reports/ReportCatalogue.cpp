/*
 * Lays out the standard report page and keeps the catalogue of report writers. startDocument
 * configures the UsrXRel and opens the first page, so a writer calls it before anything else.
 * writePageHeader then draws the page header, marked as repeated. endDataLine ends each data line
 * and, on overflow, starts a new page and redraws the same header. The catalogue stores each
 * writer with its accepted parameters under the upper-cased code. So contains, paramsError and
 * build ignore the case of the code.
 */
#include "reports/ReportCatalogue.h"

#include "context/CompanyRecord.h"
#include "store/Database.h"
#include "store/Dates.h"

#include <QFileInfo>
#include <algorithm>

namespace reports {

void startDocument(UsrXRel& x, const ReportInputs& in) {
    // Config starts the document and begins page 1, so it must come before any Add.
    x.Config(QStringLiteral("Saida:") + in.saida + QStringLiteral(" MargemEsq:300 MargemSup:300"));
    x.Size(QStringLiteral("TamPag:14000"));
}

void writePageHeader(UsrXRel& x, const ReportInputs& in, const PageHeader& header) {
    // Everything up to repeated(false) at the end is marked as header, which a sheet output keeps
    // only from the first page.
    x.repeated(true);
    // The logo sits beside the title; without one the shop's name goes on the line under
    // the title, where it has the whole width.
    const QString logo = in.company ? in.company->text(QStringLiteral("Logotipo")).trimmed() : QString();
    // drewLogo is false when there is no logo path, the path is not a file, or the picture cannot
    // be read; the shop's name then takes its place.
    const bool drewLogo = !logo.isEmpty() && QFileInfo(logo).isFile() && x.Imagem(logo, 1600, 700);
    x.Size(QStringLiteral("TamLin:250"));
    // Column 0 is the empty cell beside the title (where the logo sits); the empty Add moves past
    // it so the title lands in column 1.
    x.Col(0, QStringLiteral("Tam:15 TFont:8 Bold:True Align:Esq TabVer:False TabHor:False CorTab:0"));
    x.Col(1, QStringLiteral("Tam:68 TFont:10 Bold:True Align:Cen TabVer:False TabHor:False CorTab:0"));
    x.Add(QString());
    x.Add(header.title);
    x.NovaLinha();
    // Empty when the logo was drawn or there is no company record; NovaLinha below still runs,
    // leaving a blank line.
    const QString shop =
        drewLogo || !in.company ? QString() : in.company->text(QStringLiteral("Nome")).trimmed();
    if (!shop.isEmpty()) {
        x.Col(1, QStringLiteral("TFont:8"));
        x.Add(QString());
        x.Add(shop);
    }
    x.NovaLinha();
    for (const QString& line : header.lines) {
        x.Col(1, QStringLiteral("TFont:8 Bold:False"));
        x.Add(QString());
        x.Add(line);
        x.NovaLinha();
    }

    // The information line runs under the page number's cell, which spans the line.
    x.Col(0, QStringLiteral("Tam:91 TFont:8 Bold:True Align:Dir TabVer:False TabHor:False CorTab:0"));
    const QString date = in.date.isEmpty() ? store::TodayText() : in.date;
    const QString info = header.info.isEmpty() ? QStringLiteral("      EMISSÃO: ") + date : header.info;
    x.Imprime(info, x.currentX(), x.currentY());
    // With pagInicial 5, page 1 prints "Pag.: 005" and page 2 "Pag.: 006"; the number is
    // zero-padded to three digits.
    const int number = x.pagina() + in.pagInicial - 1;
    x.Add(QStringLiteral("Pag.: ") + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')));
    x.NovaLinha();

    x.Size(QStringLiteral("TamLin:300"));
    // Without tarja the colour is white, which PrintColor skips, so the headings get no fill.
    const QString colour = QString::number(in.tarja ? stripeColour : UsrXRel::white);
    // Headings past columnCount get no setup, and Add drops them.
    for (int i = 0; i < header.headings.size() && i < UsrXRel::columnCount; ++i)
        x.Col(i, QStringLiteral("Tam:%1 TFont:10 Bold:True Align:Cen TabVer:True TabHor:False CorTab:%2")
                     .arg(header.headings[i].tam)
                     .arg(colour));
    for (const PageHeader::Heading& h : header.headings)
        x.Add(h.text);
    // No heading line is ended when there are no headings, so data starts right under the info
    // line.
    if (!header.headings.isEmpty()) x.NovaLinha();
    x.repeated(false);
}

void endDataLine(UsrXRel& x, const ReportInputs& in, const PageHeader& header) {
    x.NovaLinha();
    // Checked after moving down: when the next line would not fit, the page is closed and the
    // header is drawn again on the new one.
    if (x.TestaFimPag()) {
        x.NovaPagina();
        writePageHeader(x, in, header);
    }
}

void ReportCatalogue::add(const QString& code, Writer writer, QList<ReportParam> params) {
    // Adding a code again, in any case, replaces the earlier writer and parameters.
    writers_[code.toUpper()] = {std::move(writer), std::move(params)};
}

// Stops at the first value that does not fit, taking values in the key order of the QVariantMap;
// parameter names are matched case-sensitively.
QString ReportCatalogue::paramsError(const QString& code, const QVariantMap& values) const {
    const auto it = writers_.find(code.toUpper());
    if (it == writers_.end()) return QStringLiteral("Relatório desconhecido: ") + code;
    const QList<ReportParam>& taken = it->second.params;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const auto param = std::find_if(taken.cbegin(), taken.cend(),
                                        [&](const ReportParam& p) { return p.name == value.key(); });
        if (param == taken.cend()) {
            if (taken.isEmpty())
                return QStringLiteral("O relatório %1 não tem parâmetros (%2 não é um deles).")
                    .arg(it->first, value.key());
            QStringList names;
            for (const ReportParam& p : taken)
                names << p.name;
            return QStringLiteral("Parâmetro desconhecido para o relatório %1: %2. Parâmetros aceitos: %3.")
                .arg(it->first, value.key(), names.join(QStringLiteral(", ")));
        }
        const QString typed = value.value().toString().trimmed();
        // An empty date is accepted; only non-empty text that still is no date after normalising
        // is refused.
        if (param->date && !typed.isEmpty() && !store::ParseDateText(store::NormalizeDate(typed)).isValid())
            return QStringLiteral("Data inválida: %1 (parâmetro %2)").arg(typed, value.key());
    }
    return {};
}

// Codes come out upper-cased and in the std::map order of their QString keys.
QStringList ReportCatalogue::codes() const {
    QStringList list;
    for (const auto& [code, writer] : writers_)
        list << code;
    return list;
}

int ReportCatalogue::build(const QString& code, UsrXRel& x, const ReportInputs& in) const {
    const auto it = writers_.find(code.toUpper());
    // An unknown code returns 0 without touching x; exceptions from the writer are not caught
    // here.
    if (it == writers_.end()) return 0;
    return it->second.writer(x, in);
}

} // namespace reports
