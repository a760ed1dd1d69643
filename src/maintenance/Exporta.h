#pragma once

#include "maintenance/DataExport.h"

#include <QString>

namespace context {
struct AppContext;
}
namespace maintenance {

// The data export screen: the user picks customers, products or movement lines (these of a
// period, all of them or only entries or exits) and, on OK, names the file in a save dialog;
// the table is then written into that file (DataExport) and the screen says so.
class Exporta {
public:
    static inline const QString dialogTitle = QStringLiteral("Informe nome do arquivo a exportar");
    static inline const QString dialogFilter = QStringLiteral("Arquivos .db (*.db)");
    static inline const QString semPeriodo = QStringLiteral("Favor informar o período!");
    static inline const QString dataInvalida = QStringLiteral("Data inválida!");
    static inline const QString aguarde = QStringLiteral("Aguarde, exportando...");

    explicit Exporta(context::AppContext& ctx);

    // Which table.
    bool optClientes = true, optProdutos = false, optMovimentos = false;
    // Which movement lines.
    bool optEntradas = false, optSaidas = false, optTodos = true;
    QString txtDataInicial, txtDataFinal; // dd/mm/yyyy
    // The period fields and their labels (LblDataInicial, LblDataFinal): movements only.
    bool periodoHabilitado = false;
    QString lblAguarde; // shown while the file is written
    QString focus;

    // Puts the focus on the first option.
    void load();
    // OptClientes, OptProdutos or OptMovimentos chosen: the period is enabled for movements
    // only.
    void clickOptTabela();

    DataExport::Table table() const;
    DataExport::Natureza natureza() const;
    // The file offered in the save dialog: the table's name in the documents folder (the
    // home folder where there is none).
    QString defaultPath() const;
    // A name typed without an extension gets ".db".
    static QString withExtension(const QString& path);
    // "Tabela de clientes exportada com sucesso!" and the others.
    static QString sucesso(DataExport::Table table);

    // BtnOK, once the save dialog closed with `chosen` (empty: it was cancelled, nothing
    // happens). For movements a missing or wrong period date is refused. True when the file
    // was written.
    bool btnOK(const QString& chosen, const DataExport::Progress& progress = {});

    int rowsWritten = 0; // by the last export

private:
    // Both period dates present and valid (completed as typed); otherwise says why.
    bool periodo(DataExport::Period& period);

    context::AppContext& ctx_;
};

} // namespace maintenance
