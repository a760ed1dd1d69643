/*
 * Runs an AccessMigration from the screen's fields and turns its outcome into text. btnMigrar
 * checks that both paths are given. migrar then refuses the open SQLite file as the target,
 * migrates into a new SQLite file while a callback keeps lblProgresso current, and fills linhas
 * from summary, which btnMigrar copies into txtResultado. result becomes "OK" only after the
 * migration returns without a DbError.
 */
#include "maintenance/MigraAccess.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "context/Workstation.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/DbError.h"
#include "store/Numbers.h"
#include "store/Schema.h"

#include <QDir>
#include <QFileInfo>

namespace maintenance {

// txtDestino is set once here, so it follows the database that is open when the screen is built.
MigraAccess::MigraAccess(context::AppContext& ctx) : ctx_(ctx) {
    txtDestino = defaultTarget();
    result = QStringLiteral("CANCELAR");
}

bool MigraAccess::btnMigrar(const AccessMigration::Progress& progress) {
    if (txtArquivo.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o arquivo .mdb a migrar!"));
        return false;
    }
    if (txtDestino.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o arquivo do novo banco de dados!"));
        return false;
    }
    const bool done = migrar(txtArquivo.trimmed(), txtDestino.trimmed(), progress);
    txtResultado = linhas.join(QLatin1Char('\n'));
    return done;
}

// With an open SQLite database the new file goes beside it. With MariaDB, or with no database
// open, it goes in the workstation folder.
QString MigraAccess::defaultTarget() const {
    QString folder = ctx_.workstation.folder();
    if (ctx_.database && !ctx_.db().dbInfo().isMariaDb())
        folder = QFileInfo(ctx_.db().dbInfo().path).absolutePath();
    return QDir(folder).filePath(QStringLiteral("Estoque-migrado.db"));
}

// Singular only for exactly one row: 1 gives "Produtos: 1 registro", while 0 and 2 give
// "registros".
QString MigraAccess::countLine(const QString& table, qint64 rows) {
    return table + QStringLiteral(": ") + store::FormatNumber(double(rows), 0) +
           (rows == 1 ? QStringLiteral(" registro") : QStringLiteral(" registros"));
}

QString MigraAccess::progressText(const QString& table, qint64 done, qint64 rows) {
    return QStringLiteral("Copiando ") + table + QStringLiteral(": ") + store::FormatNumber(double(done), 0) +
           QStringLiteral(" de ") + store::FormatNumber(double(rows), 0) + QStringLiteral(" registros");
}

QStringList MigraAccess::summary(const AccessMigration::Outcome& outcome) {
    QStringList lines;
    for (const AccessMigration::TableCount& count : outcome.tables)
        lines << countLine(count.table, count.copied);
    lines << QStringLiteral("Total: ") + store::FormatNumber(double(outcome.total()), 0) +
                 QStringLiteral(" registros em %1 tabelas").arg(outcome.tables.size());
    // The upgrade line appears only for a shop database; it gives the level the copy started at
    // and Schema::finalLevel.
    if (outcome.shop)
        lines << QStringLiteral("Banco de dados da loja atualizado do nível %1 para o nível %2.")
                     .arg(outcome.fromLevel)
                     .arg(store::Schema::finalLevel);
    if (!outcome.keptAs.isEmpty())
        lines << QStringLiteral("O banco de dados anterior foi guardado como ") + outcome.keptAs;
    if (!outcome.problems.isEmpty()) {
        lines << QStringLiteral("Não puderam ser copiados:");
        for (const QString& problem : outcome.problems)
            lines << QStringLiteral("- ") + problem;
    }
    return lines;
}

bool MigraAccess::migrar(const QString& mdbPath, const QString& targetPath,
                         const AccessMigration::Progress& progress) {
    // linhas is cleared first, so a refused or failed migration leaves txtResultado empty.
    linhas.clear();
    QString target = targetPath;
    // A name without a suffix gets ".db", so "Loja" becomes "Loja.db". This happens before the
    // comparison below, so that check sees the final name.
    if (QFileInfo(target).suffix().isEmpty()) target += QStringLiteral(".db");
    // Both paths are compared as absolute paths, so a relative name that points at the open file
    // is also refused. The check applies only when the open database is SQLite.
    if (ctx_.database && !ctx_.db().dbInfo().isMariaDb() &&
        QFileInfo(target).absoluteFilePath() == QFileInfo(ctx_.db().dbInfo().path).absoluteFilePath()) {
        ctx_.prompter.warning(QStringLiteral("Este é o banco de dados aberto agora. Informe um arquivo novo "
                                             "para o banco de dados migrado."));
        return false;
    }
    AccessMigration::Outcome outcome;
    try {
        AccessMigration migration(mdbPath);
        store::UpgradeInputs upgrade;
        upgrade.workstationFolder = ctx_.workstation.folder();
        upgrade.workingDate = store::TodayText();
        outcome = migration.run(store::ConnectionInfo::sqlite(target), upgrade,
                                [&](const QString& table, qint64 done, qint64 rows) {
                                    // lblProgresso is updated before the caller's callback runs,
                                    // so anything that callback redraws shows the current table
                                    // and count.
                                    lblProgresso = progressText(table, done, rows);
                                    if (progress) progress(table, done, rows);
                                });
    } catch (const store::DbError& e) {
        lblProgresso.clear();
        ctx_.prompter.critical(QStringLiteral("O banco de dados não foi migrado.\n") + e.text());
        return false;
    }
    lblProgresso.clear();
    linhas = summary(outcome);
    const QString where =
        QStringLiteral("Banco de dados migrado para:\n") + target +
        QStringLiteral("\nPara trabalhar com ele, informe-o em \"Informar caminho do banco de dados\" e "
                       "abra o TOLV de novo.");
    // Problems turn the message into a warning, but the copy still counts as made: result becomes
    // "OK" and the method returns true.
    if (outcome.problems.isEmpty())
        ctx_.prompter.info(where);
    else
        ctx_.prompter.warning(
            where + QStringLiteral("\nAtenção: parte do arquivo não pôde ser copiada (veja a lista)."));
    result = QStringLiteral("OK");
    return true;
}

} // namespace maintenance
