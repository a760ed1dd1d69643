#pragma once

#include "maintenance/AccessMigration.h"

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace maintenance {

// The screen that moves a shop's old Access database over (administrator only). The user
// picks the .mdb file, then names a NEW database file for the copy: the open database is
// never replaced while the program works on it. The screen shows each table's progress,
// then the rows copied per table and what could not be read, and tells how to start working
// on the new database (choose it in "Informar caminho do banco de dados").
class MigraAccess {
public:
    static inline const QString caption = QStringLiteral("Migrar banco de dados do Access (.mdb)");
    static inline const QString openTitle = QStringLiteral("Informe o banco de dados do Access (.mdb)");
    static inline const QString openFilter = QStringLiteral("Arquivos .mdb (*.mdb)");
    static inline const QString saveTitle = QStringLiteral("Informe o nome do novo banco de dados");
    static inline const QString saveFilter = QStringLiteral("Arquivos .db (*.db)");

    explicit MigraAccess(context::AppContext& ctx);

    // The new database offered in the save dialog: "Estoque-migrado.db" beside the open one.
    QString defaultTarget() const;

    QString txtArquivo;   // the .mdb file
    QString txtDestino;   // the new database file (defaultTarget() at first)
    QString lblProgresso; // "Copiando Produtos: 1.200 de 5.000 registros"
    QStringList linhas;   // after a migration: one line per table, then the problems
    QString txtResultado; // the same lines as shown
    QString result;       // "OK" once a copy was made, "CANCELAR" otherwise

    // BtnMigrar: migrates txtArquivo into txtDestino (both must be given).
    bool btnMigrar(const AccessMigration::Progress& progress = {});

    // Migrates the file into the target file; shows the outcome (or why not). True when
    // the copy was made, problems or not.
    bool migrar(const QString& mdbPath, const QString& targetPath,
                const AccessMigration::Progress& progress = {});
    void cancelar() { result = QStringLiteral("CANCELAR"); }

    // The lines of an outcome, shared with `tolv migrar-mdb`: "Tabela: N registros" per
    // table, the total, the upgrade, the former database kept, then each problem.
    static QStringList summary(const AccessMigration::Outcome& outcome);
    static QString countLine(const QString& table, qint64 rows);
    static QString progressText(const QString& table, qint64 done, qint64 rows);

private:
    context::AppContext& ctx_;
};

} // namespace maintenance
