/*
 * Turns the export screen's option flags and date boxes into a DataExport write: the flags pick
 * the table and natureza, the period is checked only for movements, and btnOK runs the write under
 * context::guarded and reports the result through the prompter.
 */
#include "maintenance/Exporta.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "maintenance/DocumentsFolder.h"
#include "store/Dates.h"

#include <QDir>
#include <QFileInfo>

namespace maintenance {

Exporta::Exporta(context::AppContext& ctx) : ctx_(ctx) {}

void Exporta::load() {
    clickOptTabela();
    focus = QStringLiteral("OptClientes");
}

void Exporta::clickOptTabela() {
    periodoHabilitado = optMovimentos;
}

// Checked in this order, so with several flags set movements win over products, and with none set
// the customers table is chosen.
DataExport::Table Exporta::table() const {
    if (optMovimentos) return DataExport::Table::Movimentos;
    if (optProdutos) return DataExport::Table::Produtos;
    return DataExport::Table::Clientes;
}

DataExport::Natureza Exporta::natureza() const {
    if (optEntradas) return DataExport::Natureza::Entradas;
    if (optSaidas) return DataExport::Natureza::Saidas;
    return DataExport::Natureza::Todos;
}

QString Exporta::defaultPath() const {
    return QDir(documentsFolder()).filePath(DataExport::name(table()).toLower() + QStringLiteral(".db"));
}

QString Exporta::withExtension(const QString& path) {
    // For example "vendas" becomes "vendas.db", while "vendas.csv" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) return path + QStringLiteral(".db");
    return path;
}

QString Exporta::sucesso(DataExport::Table table) {
    return QStringLiteral("Tabela de %1 exportada com sucesso!").arg(DataExport::name(table).toLower());
}

bool Exporta::periodo(DataExport::Period& period) {
    const std::pair<QString*, const char*> boxes[] = {{&txtDataInicial, "TxtDataInicial"},
                                                      {&txtDataFinal, "TxtDataFinal"}};
    // Both boxes are checked for emptiness before either is parsed, so a blank final date is
    // reported even when the initial one is malformed.
    for (const auto& [text, control] : boxes) {
        if (text->trimmed().isEmpty()) {
            ctx_.prompter.warning(semPeriodo);
            focus = QLatin1String(control);
            return false;
        }
    }
    QDate dates[2];
    for (int i = 0; i < 2; ++i) {
        QString& text = *boxes[i].first;
        const QString completed = store::NormalizeDate(text);
        dates[i] = store::ParseDateText(completed);
        if (!dates[i].isValid()) {
            ctx_.prompter.warning(dataInvalida);
            focus = QLatin1String(boxes[i].second);
            return false;
        }
        // The box gets the normalized text only once it parses; the first date is written back
        // even if the second then fails.
        text = completed;
    }
    period.de = dates[0];
    period.ate = dates[1];
    period.natureza = natureza();
    return true;
}

bool Exporta::btnOK(const QString& chosen, const DataExport::Progress& progress) {
    // Reset first so a cancelled or refused export leaves zero.
    rowsWritten = 0;
    if (chosen.trimmed().isEmpty()) return false;
    const DataExport::Table chosenTable = table();
    DataExport::Period period;
    if (chosenTable == DataExport::Table::Movimentos && !periodo(period)) return false;
    const QString path = withExtension(chosen);
    lblAguarde = aguarde;
    DataExport::Result outcome;
    const bool ran = context::guarded(
        ctx_, [&] { outcome = DataExport(ctx_.db()).write(chosenTable, path, period, progress); });
    // Cleared whether or not the write ran, so the waiting label does not outlive a failed write.
    lblAguarde.clear();
    if (!ran) return false;
    if (!outcome.ok) {
        ctx_.prompter.critical(outcome.error);
        return false;
    }
    rowsWritten = outcome.rows;
    ctx_.prompter.info(sucesso(chosenTable));
    return true;
}

} // namespace maintenance
