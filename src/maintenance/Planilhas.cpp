/*
 * Writes one table to a spreadsheet through SpreadsheetExport and tells the user the outcome.
 * gravar resets result and adds ".xls" to a bare name. It shows lblAguarde while the export runs
 * inside context::guarded, then turns the outcome's status into a message. result becomes "OK"
 * only when the file was written.
 */
#include "maintenance/Planilhas.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "maintenance/DocumentsFolder.h"
#include "store/Numbers.h"

#include <QDir>
#include <QFileInfo>

namespace maintenance {

Planilhas::Planilhas(context::AppContext& ctx, SpreadsheetExport::Kind kind) : ctx_(ctx), kind_(kind) {}

QString Planilhas::defaultPath() const {
    return QDir(documentsFolder()).filePath(SpreadsheetExport::defaultFileName(kind_));
}

// Only an empty suffix is filled in: "vendas" becomes "vendas.xls", while "vendas.xlsx" or
// "vendas.txt" stay as typed.
QString Planilhas::withExtension(const QString& path) {
    if (QFileInfo(path).suffix().isEmpty()) return path + QStringLiteral(".xls");
    return path;
}

QString Planilhas::tooManyRows(const SpreadsheetExport::Result& outcome) {
    return QStringLiteral("A planilha teria %1 linhas, mais do que as %2 que um arquivo .xls comporta.\n"
                          "Nada foi gravado. Salve a planilha no formato .xlsx.")
        .arg(store::FormatNumber(outcome.needed, 0), store::FormatNumber(outcome.limit, 0));
}

// Singular wording only for exactly one cut text.
QString Planilhas::textsCut(int count) {
    return count == 1
               ? QStringLiteral("Um texto tinha mais de 255 caracteres e foi cortado nesse tamanho.")
               : QStringLiteral("%1 textos tinham mais de 255 caracteres e foram cortados nesse tamanho.")
                     .arg(count);
}

bool Planilhas::gravar(const QString& chosen, const SpreadsheetExport::Progress& progress) {
    result = QStringLiteral("CANCELAR");
    const QString path = withExtension(chosen);
    lblAguarde = aguarde;
    if (progress) progress(0, 0);
    SpreadsheetExport::Result outcome;
    // When guarded returns false, gravar shows no message of its own and result stays "CANCELAR".
    const bool ran = context::guarded(ctx_, [&] {
        SpreadsheetExport exporter(ctx_.db());
        // rowLimit is 0 unless a test sets it.
        exporter.rowLimit = rowLimit;
        outcome = exporter.write(kind_, path, progress);
    });
    lblAguarde.clear();
    if (!ran) return false;
    // Every status other than Written shows its own message and returns false with result still
    // "CANCELAR".
    switch (outcome.status) {
    case SpreadsheetExport::Status::Empty:
        ctx_.prompter.info(vazia);
        return false;
    case SpreadsheetExport::Status::TooManyRows:
        ctx_.prompter.warning(tooManyRows(outcome));
        return false;
    case SpreadsheetExport::Status::Unsupported:
        ctx_.prompter.warning(QStringLiteral("Informe um arquivo .xls."));
        return false;
    case SpreadsheetExport::Status::Failed:
        ctx_.prompter.critical(outcome.error);
        return false;
    case SpreadsheetExport::Status::Written:
        break;
    }
    // The warning about cut texts comes before the success message; the file was written either
    // way.
    if (outcome.textsCut > 0) ctx_.prompter.warning(textsCut(outcome.textsCut));
    ctx_.prompter.info(sucesso + QLatin1Char('\n') + path);
    result = QStringLiteral("OK");
    return true;
}

} // namespace maintenance
