#pragma once

#include "maintenance/SpreadsheetExport.h"

#include <QString>

namespace context {
struct AppContext;
}
namespace maintenance {

// The spreadsheet export screen: the main window's command chooses the table; the user names
// the file in a save dialog (starting in the documents folder with the table's file name),
// the screen shows its progress text while the file is written, then says where it went, or
// that there was nothing to export.
class Planilhas {
public:
    static inline const QString dialogTitle = QStringLiteral("Informe o nome da planilha");
    static inline const QString dialogFilter =
        QStringLiteral("Arquivo .xls (*.xls);;Arquivo .xlsx (*.xlsx)");
    static inline const QString aguarde = QStringLiteral("Aguarde, criando planilha...");
    static inline const QString sucesso = QStringLiteral("Tabela criada com sucesso no arquivo:");
    static inline const QString vazia =
        QStringLiteral("Nenhum registro encontrado neste critério de seleção!");

    Planilhas(context::AppContext& ctx, SpreadsheetExport::Kind kind);

    SpreadsheetExport::Kind kind() const { return kind_; }
    // The file offered in the save dialog: the table's file name in the documents folder
    // (the home folder where there is none).
    QString defaultPath() const;
    // A name typed without an extension gets ".xls".
    static QString withExtension(const QString& path);

    QString lblAguarde; // the progress text while the file is written
    QString result;     // "OK" when the file was written, "CANCELAR" otherwise

    // The file chosen in the save dialog: writes it and tells the outcome. True when written.
    bool gravar(const QString& path, const SpreadsheetExport::Progress& progress = {});
    // The save dialog closed without a file.
    void cancelar() { result = QStringLiteral("CANCELAR"); }

    // The message of a refused export.
    static QString tooManyRows(const SpreadsheetExport::Result& outcome);
    static QString textsCut(int count);

    // For tests: passed on to the export.
    int rowLimit = 0;

private:
    context::AppContext& ctx_;
    SpreadsheetExport::Kind kind_;
};

} // namespace maintenance
